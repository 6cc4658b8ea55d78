// The beginning and the end of a record's system window. The rest is declared by the display's seam.
#pragma once

#include "runtime/core/records/window.h"

namespace runtime::display {

/// Releases the window's menu and timer, and unlinks its record. Does nothing for nothing.
void DropWindowRecord(Window window);

}  // namespace runtime::display
