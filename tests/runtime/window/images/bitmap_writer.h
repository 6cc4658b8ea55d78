// .BMP files for image fields to show.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/bytes.h"

namespace support {

/// The colour of each pixel, from the top left.
using PixelColors = std::function<COLORREF(int x, int y)>;

/// A file of 1, 4, 8 or 24 bits per pixel. A palette holds the colours in the order in which they are
/// first met; there must not be more than the depth allows.
common::ByteBuffer BitmapFileOf(int bits, int width, int height, const PixelColors& colors);

void WriteFile(const std::string& name, common::ConstBytes bytes);

}  // namespace support
