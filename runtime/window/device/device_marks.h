// What the form printer draws on a device for the window layer.
#pragma once

#include <windows.h>

#include <string>

namespace runtime::display {

/// Stretches a bitmap file of the search path over the rectangle. One that cannot be read draws nothing.
void DrawBitmapFileOnDevice(const std::string& name, HDC context, const RECT& rect);

}  // namespace runtime::display
