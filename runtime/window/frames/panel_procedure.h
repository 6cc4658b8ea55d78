#pragma once

#include <windows.h>

namespace runtime::display {

/// The procedure of panel windows. It never returns to the program: what the user has done is left
/// in `Pending()` for the wait.
LRESULT CALLBACK PanelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace runtime::display
