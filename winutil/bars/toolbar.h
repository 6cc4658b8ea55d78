// A strip of bitmap buttons at the top of a window. A click posts WM_COMMAND to that window, with
// the button's command in wParam and, in lParam, 1 when a toggle became checked.
#pragma once

#include <windows.h>

#include "winutil/bars/button_state.h"

namespace winutil {

/// Callers hold its address as the toolbar's handle.
struct ToolBar;

extern "C" {

/// Once for each module, before `LoadToolBar`; includes `RegisterToolTip`. Answers 0, after a
/// message, on failure.
BOOL WINAPI RegisterToolBar(HINSTANCE instance);

/// Makes a toolbar of the module's resource `name`. Null when that is missing or empty.
ToolBar* WINAPI LoadToolBar(HWND parent, HINSTANCE instance, const char* name);

/// Frees the handle. The windows are left to their parent, and do nothing any more.
int WINAPI UnLoadToolBar(ToolBar* toolBar);

int WINAPI GetToolBarHeight(ToolBar* toolBar);

/// Stretches the toolbar to its parent's width.
int WINAPI SetToolBarSize(ToolBar* toolBar);

BOOL WINAPI SuppressToolTips(ToolBar* toolBar, BOOL suppress);

/// Names the INI file whose texts overrule the tooltips of the resource.
BOOL WINAPI SetToolBarINI(ToolBar* toolBar, const char* iniFile);

/// These two answer whether a button has that command. Without an INI file no text is stored.
BOOL WINAPI SetToolBarState(ToolBar* toolBar, int command, ButtonState state);
BOOL WINAPI SetToolTipText(ToolBar* toolBar, int command, const char* text);

BOOL WINAPI PaintToolBar(ToolBar* toolBar);
BOOL WINAPI HideToolBar(ToolBar* toolBar);
BOOL WINAPI ShowToolBar(ToolBar* toolBar);
BOOL WINAPI IsToolBarVisible(ToolBar* toolBar);

LRESULT CALLBACK ToolBWinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BMPButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace winutil
