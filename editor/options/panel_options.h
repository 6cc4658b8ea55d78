// The edited panel's option dialogs of the main window's Panel and Toolbar menus. Each shows the panel's
// header and its own kept values; when accepted, it writes back the answers that the user changed and
// stores the panel. Esc changes nothing.
#pragma once

#include <cstdint>

namespace editor {

void EditAppearanceOptions();
void EditPanelInputOptions();
void EditNumericOptions();
void EditCursorControlOptions();
void EditPanelSupportOptions();
void EditControlKeys();
void EditCursorKeys();
void EditPanelDataOptions();
void EditTextOptions();
void EditSizingOptions();
/// On the toolbar panel, which the caller has made the edited one.
void EditToolbarOptions();

/// Brings every object of the edited panel from the work window's cell size to the panel's new one, and
/// the work window with them.
void RescalePanelObjects();

}  // namespace editor
