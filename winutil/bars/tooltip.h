// The small yellow window that shows a text near the cursor.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// Once for each module, before `CreateToolTip`. Answers 0, after a message, on failure.
BOOL WINAPI RegisterToolTip(HINSTANCE instance);

/// Shows `text` below the cursor, or wherever near it the screen has room. The caller destroys the
/// window. Null, after a message, on failure.
HWND WINAPI CreateToolTip(HINSTANCE instance, const char* text);

LRESULT CALLBACK ToolTipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace winutil
