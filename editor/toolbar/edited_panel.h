// Which panel the design surface shows: the designed panel in the work window, or its toolbar in the
// toolbar window above it. Every command works on the edited one.
#pragma once

#include "editor/calls/blocks.h"
#include "runtime/core/converse/converse_block.h"

namespace editor {

enum class EditedKind { Designed, Toolbar };

enum class PanelSwitch {
    /// The toolbar was asked for, and the panel has none.
    NoToolbar = -1,
    AlreadyEdited = 0,
    Switched = 1,
};

/// Makes the designed panel or its toolbar the edited one, and its window the work window; `activate` also
/// brings that window to the front. The design cursor goes to the window's first shown cell.
PanelSwitch SwitchEditedPanel(EditedKind which, bool activate);

/// Whether the toolbar is the panel being edited.
bool IsToolbarEdited();

/// While the panel has a toolbar, a capture of the mouse for the edited panel's window takes in the other
/// window too, so that a click there is heard.
void AdjustCaptureLetter(EventBlock& events);

}  // namespace editor
