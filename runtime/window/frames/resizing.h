// Keeping a window's record, its scroll bars and its children in step with what the user does to its frame.
#pragma once

#include <windows.h>

namespace runtime::display {

/// `how` is the `wParam` of `WM_SIZE`.
void OnPanelSize(HWND handle, WPARAM how);

/// `corner` is that of the client area.
void OnPanelMove(HWND handle, POINT corner);

}  // namespace runtime::display
