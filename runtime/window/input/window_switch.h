// The user turning from the window that is being conversed to another.
#pragma once

#include <windows.h>

namespace runtime::display {

/// The window that the user has activated, or null. Unless a switch becomes pending, the wait answers it by
/// giving the focus back to the current window.
HWND SwitchTarget();
void SetSwitchTarget(HWND window);

/// Whether the conversation lets the user go to this window, which becomes the switch target either way.
/// Nothing is made current: use a `WindowContext` for that.
bool CanSwitchToWindow(HWND handle);

/// Makes the window the switch target, and the switch to it pending.
void MarkWindowSwitch(HWND window);

}  // namespace runtime::display
