// The edited panel's option dialogs of the main window's Panel and Toolbar menus. Each shows the panel's
// header and its own kept values; when accepted, it writes back the answers that the user changed and
// stores the panel. Esc changes nothing.
#pragma once

#include <cstdint>

#include "editor/entry/editor_state.h"

namespace editor {

/// Each answers whether it stored a change: not after Esc, nor when the dialog was accepted as it was
/// shown, nor when the panel had no room for the change.
bool EditAppearanceOptions();
bool EditPanelInputOptions();
bool EditNumericOptions();
bool EditCursorControlOptions();
bool EditPanelSupportOptions();
bool EditControlKeys();
bool EditCursorKeys();
bool EditPanelDataOptions();
bool EditTextOptions();
bool EditSizingOptions();
/// On the toolbar panel, which the caller has made the edited one.
bool EditToolbarOptions();

/// The edited panel's header and its own values as a dialog found them.
struct KeptPanel {
    PanelBlock header;
    PanelSettings settings;
};
KeptPanel KeepPanel();

/// Stores the edited panel's header from its block, and marks the work as changed. A header and values
/// that say what `kept` says are not stored: the answers that changed were refused, or typed anew with the
/// same values. The runtime refuses a header that the panel has no room for, and keeps the one it has:
/// then the block is fetched again, the panel's own values become the kept ones again, and the user is
/// told. Answers whether it was stored.
bool StorePanelHeader(const KeptPanel& kept);

/// Brings every object of the edited panel from the work window's cell size to the panel's new one, and
/// the work window with them.
void RescalePanelObjects();

}  // namespace editor
