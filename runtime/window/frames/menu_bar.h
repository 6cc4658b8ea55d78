#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// Null when the window has no system menu yet.
HMENU MenuHandleOf(Window window);

/// Gives the window an empty menu in place of any that it had: a popup menu for a popup-menu window or one
/// inside the host, otherwise a menu bar.
HMENU CreateMenuBar(Window window);

}  // namespace runtime::display
