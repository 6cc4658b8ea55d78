// The mouse capture that a conversation may ask for. Its mode and window are those of `Mouse()`.
#pragma once

#include <windows.h>

namespace runtime::display {

/// Lets go of a capture in mode `Held` until the mouse comes back, so that the system's menus can work.
void SuspendMouseCapture();

}  // namespace runtime::display
