// Finding and activating programs and their windows.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// Whether a program with this file name is running. The name is left in lower case. With
/// `activate`, its window is brought to the front; when that is hidden, the user is told.
BOOL WINAPI zlIsTaskRunning(char* executableName, BOOL activate);

/// Shows and activates a window of the process. Answers 0 for success, and for the id 0.
BOOL WINAPI ActivatePrevInstance(DWORD processId);

/// The first such child of `parent`, or null. Class names match in any case.
HWND WINAPI GetChildWindowByID(HWND parent, int id);
HWND WINAPI GetChildWindowByClass(HWND parent, const char* className);

/// Asks the panel editor to close, and answers 2; answers 1 when it is not running.
int WINAPI zlClosePLdEditor();

/// Lets the process come to the foreground. Answers 1 on a system that never prevents that.
BOOL WINAPI zlAllowSetFGWin(DWORD processId);
}

}  // namespace winutil
