// The settings of the outside source-editor control, kept under a key of the current user.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// Applies the stored settings to the control, defaults standing in for missing numbers. Answers 0
/// without a window, and without the key; in that case it only switches syntax colouring on.
BOOL WINAPI GetCodeMaxWinProps(HWND control, const char* path, int showWhitespace);

/// Shows white space when the flag is exactly 1. Answers 0 without a window.
BOOL WINAPI GetCodeMaxShowWhitespace(HWND control, int showWhitespace);

/// Stores the control's settings. Answers 0 without a window, or when they cannot be written.
BOOL WINAPI SetCodeMaxWinProps(HWND control, const char* path);
}

}  // namespace winutil
