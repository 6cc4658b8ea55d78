// A strip at the bottom of a window: a message pane, and the application's own panes to its right.
#pragma once

#include <windows.h>

namespace winutil {

/// To the bar or its message pane. wParam: the window that sets the text, or 0 to clear it.
/// lParam: the text, which is drawn at once and not kept.
inline constexpr UINT kStatusTextMessage = WM_USER + 1;

inline constexpr int kMessagePaneId = 2001;

/// The space around and between the panes.
inline constexpr int kPaneGap = 4;

/// Callers hold its address as the bar's handle.
struct StatusBar;

extern "C" {

/// Once for each module, before `LoadStatusBar`. Answers 0, after a message, on failure.
BOOL WINAPI RegisterStatusBar(HINSTANCE instance);

/// Null, after a message, on failure.
StatusBar* WINAPI LoadStatusBar(HWND parent, HINSTANCE instance);

/// Frees the handle. The windows are left to their parent.
int WINAPI UnloadStatusBar(StatusBar* bar);

/// Adds a window of the application's class at the right end. Null on failure.
HWND WINAPI CreateStatusPane(StatusBar* bar, const char* className, int width);

/// Destroys the pane, and closes the others up.
void WINAPI DeleteStatusPane(StatusBar* bar, HWND pane);

/// Fits the bar to its parent. From then on it is as high as a caption.
int WINAPI SetStatusBarSize(StatusBar* bar);

int WINAPI GetStatusBarHeight(StatusBar* bar);
const char* WINAPI GetStatusBarClass();

/// The window that set the text of any bar last; null once it was cleared.
HWND WINAPI GetStatusBarLastUser();

BOOL WINAPI HideStatusBar(StatusBar* bar);
BOOL WINAPI ShowStatusBar(StatusBar* bar);
BOOL WINAPI IsStatusBarVisible(StatusBar* bar);

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarMsgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace winutil
