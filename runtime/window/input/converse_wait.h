#pragma once

#include <windows.h>

namespace runtime::display {

/// Whether the bound control record asks that this wait leave the focus where it is.
bool WaitLeavesFocusAlone();

/// Makes the time-out pending if this window holds the conversation's timer.
void OnPanelTimer(HWND window);

/// Stops that timer if this window holds it.
void StopTimerOf(HWND window);

}  // namespace runtime::display
