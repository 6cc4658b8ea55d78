// What the user does with a scroll bar: the window's own, a repeat group's or a field's.
#pragma once

#include <windows.h>

#include "runtime/core/seams/display/panel_windows.h"

namespace runtime::display {

/// `WM_VSCROLL` and `WM_HSCROLL`. `control` is null for the window's own bars.
void OnPanelScroll(HWND handle, WPARAM request, HWND control, ScrollBar bar);

}  // namespace runtime::display
