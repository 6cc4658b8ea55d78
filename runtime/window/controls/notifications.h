// What controls and menus report to their panel window, turned into pending input.
#pragma once

#include <windows.h>

namespace runtime::display {

/// `WM_COMMAND`. A notification of 0 is a click or a menu choice.
void OnControlCommand(HWND handle, int id, int notification);

}  // namespace runtime::display
