// The one reader of .BMP files and bitmap resources. What it accepts is safe to hand to the system.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "common/bytes.h"

namespace common {

enum class BitmapCompression : std::uint32_t { None, RunLength8, RunLength4, BitFields };

#pragma pack(push, 1)
struct BitmapFileHeader {
    std::array<char, 2> signature;
    std::uint32_t fileSize;  // Often wrong or 0, and so never used.
    std::uint32_t reserved;
    std::uint32_t pixelOffset;
};

struct BitmapInfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;  // Negative when the top row comes first.
    std::uint16_t planes;
    std::uint16_t bitsPerPixel;
    BitmapCompression compression;
    std::uint32_t pixelBytes;
    std::int32_t horizontalResolution;
    std::int32_t verticalResolution;
    std::uint32_t colorsUsed;
    std::uint32_t colorsImportant;
};

struct BitmapColor {
    std::uint8_t blue, green, red, reserved;

    friend bool operator==(const BitmapColor&, const BitmapColor&) = default;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14 && sizeof(BitmapInfoHeader) == 40 && sizeof(BitmapColor) == 4);

/// A device-independent bitmap. Its colours are a copy, and may be changed; its pixels are a view of
/// the bytes it was read from.
struct Dib {
    BitmapInfoHeader header{};             ///< As stored; a shorter, older form is widened.
    std::array<std::uint32_t, 3> masks{};  ///< Of red, green and blue, for `BitFields`.
    std::vector<BitmapColor> colors;       ///< At most 256.
    ConstBytes pixels;

    int width() const { return header.width; }
    int height() const { return std::abs(header.height); }

    /// Header, masks and colours in the form in which the system takes them (`BITMAPINFO`).
    ByteBuffer info() const;

    /// Which of `colors` the first stored pixel has; nothing when pixels are not plain indexes.
    std::optional<std::size_t> firstPixelColor() const;
};

enum class BitmapFault {
    NoFileHeader,   ///< Shorter than a file header.
    NotABitmap,     ///< Does not begin with "BM".
    BadHeaderSize,  ///< Neither 12 nor at least 16.
    BadFormat,      ///< An impossible size, depth or compression.
    Truncated,      ///< The header, the colours or the pixels are not all there.
};

using DibOrFault = std::variant<Dib, BitmapFault>;

/// Reads the contents of a .BMP file.
DibOrFault ParseBitmapFile(ConstBytes file);

/// Reads a bitmap that has no file header, as in a resource: its pixels follow its colours.
DibOrFault ParsePackedBitmap(ConstBytes bytes);

}  // namespace common
