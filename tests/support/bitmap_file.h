// Bitmap files for tests, written down byte by byte without the help of the code under test.
#pragma once

#include <cstdint>
#include <string>

namespace support {

/// A file of 24-bit pixels, `width` by `height`, every one of them of the colour given.
std::string SolidBitmapFile(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace support
