// Showing, activating and painting panel windows. The rest is declared by the display's seam.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// `ActivateWindow`, without handling the messages that wait.
void RaiseWindow(Window window);

void OnPanelPaint(HWND window);

}  // namespace runtime::display
