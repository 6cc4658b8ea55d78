// Whole areas of the current window. The operations that the core uses are declared with its display.
#pragma once

#include <windows.h>

#include "runtime/core/seams/display/drawing.h"

namespace runtime::display {

/// Has these pixels repainted from the panels.
void InvalidatePixels(const RECT& rect);

}  // namespace runtime::display
