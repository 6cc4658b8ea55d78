// The system's drawing objects for a bitmap that has been read.
#pragma once

#include <span>

#include "common/bitmap_file.h"
#include "common/gdi_handles.h"

namespace common {

/// A bitmap in the format of the context's device, through the palette selected there. Empty on failure.
Bitmap CreateDeviceBitmap(HDC context, const Dib& dib);

/// A logical palette of the first 256 colours. Empty when there are none, and on failure.
Palette CreateColorPalette(std::span<const BitmapColor> colors);

}  // namespace common
