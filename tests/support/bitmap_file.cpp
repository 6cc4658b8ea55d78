/*
 * Builds an uncompressed 24-bit bitmap in memory by appending the headers field by field and then
 * one prepared row, repeated for the full height.
 */
#include "tests/support/bitmap_file.h"

namespace support {

std::string SolidBitmapFile(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // A file header of 14 bytes and an information header of 40, then the rows, each padded to 4 bytes.
    constexpr std::uint32_t kHeaders = 14 + 40;
    // Rounds up to a multiple of 4: a width of 2 needs 6 bytes and takes 8.
    const int row = (width * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(row * height);
    std::string file("BM");
    // Appends the bytes in memory order, which on Windows is the little-endian order the format
    // requires.
    const auto put32 = [&file](std::uint32_t value) {
        file.append(reinterpret_cast<const char*>(&value), 4);
    };
    const auto put16 = [&file](std::uint16_t value) {
        file.append(reinterpret_cast<const char*>(&value), 2);
    };
    put32(kHeaders + pixelBytes), put32(0), put32(kHeaders);
    put32(40), put32(width), put32(height), put16(1), put16(24), put32(0), put32(pixelBytes);
    put32(0), put32(0), put32(0), put32(0);
    std::string line;
    for (int x = 0; x < width; ++x) {
        // The format stores blue first.
        line += static_cast<char>(blue);
        line += static_cast<char>(green);
        line += static_cast<char>(red);
    }
    line.resize(row, '\0');
    for (int y = 0; y < height; ++y) file += line;
    return file;
}

}  // namespace support
