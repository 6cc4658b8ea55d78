// Combo boxes. The rest is declared by the display's seam.
#pragma once

#include <windows.h>

namespace runtime::display {

/// Under the 3-D library, a list that closes leaves marks on its combo box.
void NoteClosedComboBox(HWND control);
/// Removes those. Called after each paint of a panel window.
void RepaintClosedComboBox();

}  // namespace runtime::display
