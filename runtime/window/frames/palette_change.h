// What a panel window does when another program changes the system palette.
#pragma once

#include <windows.h>

namespace runtime::display {

/// Images drawn through a palette take other colours once another program has realized its own, so every
/// runtime window is painted again. A change made by a runtime window, or a control inside one, is the
/// runtime's own and changes nothing.
void RepaintOnPaletteChange(HWND changing);

}  // namespace runtime::display
