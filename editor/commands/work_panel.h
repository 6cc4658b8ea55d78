// The edited panel in the work window. While it is edited the panel carries working header values, so that
// all of it can be laid out at origin 0,0 in a large window; its own values are kept in its `PanelSettings`
// and put back whenever it is saved or run.
#pragma once

#include "editor/calls/blocks.h"

namespace editor {

/// Opens the work window inside the owner window, and remembers its id.
void OpenWorkWindow(runtime::WindowId owner);

enum class PanelLoading { Loaded, Built };

/// Loads the edited panel into the work window, or builds an empty one when there is none of its name.
PanelLoading LoadEditedPanel();

/// Fetches the header of the edited panel into the editor's panel block.
void FetchPanelDefinition();

/// Records the designed panel's own header values from a block that holds them.
void KeepPanelHeaderValues(const PanelBlock& panel);

/// Change the editor's panel block only: the caller stores it.
void ApplyDesignedPanelHeader(PanelBlock& panel);
void ApplyWorkPanelHeader(PanelBlock& panel);

/// Sets the work window's size and colours from the edited panel, and displays it.
void FitWorkWindow();

}  // namespace editor
