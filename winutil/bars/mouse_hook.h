// Tells windows what the mouse does anywhere in their process, without capturing it.
#pragma once

#include <windows.h>

namespace winutil {

/// Sent to every registered window, with the cursor's screen position in lParam.
inline constexpr UINT kMouseMovedMessage = WM_USER + 100;
inline constexpr UINT kMouseReleasedMessage = WM_USER + 102;

extern "C" {

/// Registers a window. Answers 0 when the hook cannot be installed or 256 are registered already.
BOOL WINAPI SetMouseHook(HWND window);

/// Unregisters a window; the hook goes with the last one. Answers 1.
BOOL WINAPI UnsetMouseHook(HWND window);

LRESULT CALLBACK MHMouseProc(int code, WPARAM mouseMessage, LPARAM record);
}

}  // namespace winutil
