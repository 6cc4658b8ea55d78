// The mouse on the surface of a panel window, outside its controls. Points are in its client pixels.
#pragma once

#include <windows.h>

#include "runtime/window/mouse/capture.h"

namespace runtime::display {

void OnPanelLeftButton(HWND handle, POINT point, ButtonPhase phase);
void OnPanelRightButton(HWND window, POINT point, ButtonPhase phase);
/// `keys` is the `wParam` of `WM_MOUSEMOVE`. True when the pointer has been given the program's shape.
bool OnPanelMouseMove(HWND window, WPARAM keys, POINT point);

/// Makes a point of the current window the place of `Mouse()`.
void MouseToDesignPoint(POINT point);

}  // namespace runtime::display
