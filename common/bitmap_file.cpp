#include "common/bitmap_file.h"

#include <limits>

namespace common {
namespace {

#pragma pack(push, 1)
/// The oldest form of the header. Its colours have no reserved byte.
struct CoreHeader {
    std::uint32_t size;
    std::uint16_t width, height, planes, bitsPerPixel;
};
#pragma pack(pop)
static_assert(sizeof(CoreHeader) == 12);

constexpr std::array kSignature{'B', 'M'};
constexpr std::size_t kShortestInfoHeader = offsetof(BitmapInfoHeader, compression);
constexpr std::size_t kCoreColorSize = offsetof(BitmapColor, reserved);
constexpr int kLongestSide = std::numeric_limits<std::int16_t>::max();
constexpr int kDeepestIndexed = 8;

BitmapInfoHeader Widened(ConstBytes header) {
    if (header.size() != sizeof(CoreHeader)) return Load<BitmapInfoHeader>(header);
    const auto core = Load<CoreHeader>(header);
    return {core.size, core.width, core.height, core.planes, core.bitsPerPixel};
}

bool IsRunLengthCoded(const BitmapInfoHeader& header) {
    return header.compression == BitmapCompression::RunLength4 ||
           header.compression == BitmapCompression::RunLength8;
}

bool HasPossibleDepth(const BitmapInfoHeader& header) {
    const int bits = header.bitsPerPixel;
    switch (header.compression) {
        case BitmapCompression::None:
            return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        case BitmapCompression::RunLength8: return bits == 8;
        case BitmapCompression::RunLength4: return bits == 4;
        case BitmapCompression::BitFields: return bits == 16 || bits == 32;
    }
    return false;
}

bool HasPossibleSize(const BitmapInfoHeader& header) {
    const int leastHeight = IsRunLengthCoded(header) ? 1 : -kLongestSide;
    return header.width > 0 && header.width <= kLongestSide && header.height != 0 &&
           header.height >= leastHeight && header.height <= kLongestSide;
}

/// Reads the masks and colours, and answers where they end; nothing when they are not all there.
std::optional<std::size_t> ReadColors(ConstBytes bytes, Dib& dib) {
    const BitmapInfoHeader& header = dib.header;
    std::size_t start = header.size;
    if (header.compression == BitmapCompression::BitFields) {
        // The masks follow the 40-byte header, and are part of any longer one.
        dib.masks = Load<decltype(dib.masks)>(bytes, sizeof header);
        start = std::max(start, sizeof header + sizeof dib.masks);
    }
    const std::size_t most = 1u << std::min<int>(header.bitsPerPixel, kDeepestIndexed);
    const std::size_t implied = header.bitsPerPixel <= kDeepestIndexed ? most : 0;
    const std::size_t stored = header.colorsUsed != 0 ? header.colorsUsed : implied;
    const std::size_t size = header.size == sizeof(CoreHeader) ? kCoreColorSize : sizeof(BitmapColor);
    if (start > bytes.size() || stored > (bytes.size() - start) / size) return std::nullopt;

    for (std::size_t i = 0; i < std::min(stored, most); ++i) {
        dib.colors.push_back(Load<BitmapColor>(Slice(bytes, start + i * size, kCoreColorSize)));
    }
    return start + stored * size;
}

std::uint64_t PixelBytesNeeded(const Dib& dib, std::size_t available) {
    if (IsRunLengthCoded(dib.header)) return dib.header.pixelBytes != 0 ? dib.header.pixelBytes : available;
    const std::uint64_t wordsPerRow = (dib.width() * dib.header.bitsPerPixel + 31) / 32;
    return wordsPerRow * sizeof(std::uint32_t) * dib.height();
}

DibOrFault Parse(ConstBytes bytes, std::optional<std::size_t> pixelOffset) {
    const auto headerSize = Load<std::uint32_t>(bytes);
    if (headerSize != sizeof(CoreHeader) && headerSize < kShortestInfoHeader)
        return BitmapFault::BadHeaderSize;
    if (headerSize > bytes.size()) return BitmapFault::Truncated;

    Dib dib{.header = Widened(bytes.first(headerSize))};
    if (!HasPossibleDepth(dib.header) || !HasPossibleSize(dib.header)) return BitmapFault::BadFormat;
    const std::optional<std::size_t> colorsEnd = ReadColors(bytes, dib);
    if (!colorsEnd) return BitmapFault::Truncated;

    const ConstBytes rest = Slice(bytes, pixelOffset.value_or(*colorsEnd));
    const std::uint64_t needed = PixelBytesNeeded(dib, rest.size());
    if (rest.empty() || needed > rest.size()) return BitmapFault::Truncated;
    dib.pixels = rest.first(static_cast<std::size_t>(needed));
    return dib;
}

}  // namespace

ByteBuffer Dib::info() const {
    BitmapInfoHeader exact = header;
    exact.size = sizeof exact;
    exact.planes = 1;
    exact.pixelBytes = pixels.size();
    exact.colorsUsed = colors.size();
    exact.colorsImportant = 0;

    ByteBuffer bytes(sizeof exact);
    Store(bytes, 0, exact);
    if (header.compression == BitmapCompression::BitFields) Append(bytes, BytesOf(masks));
    for (const BitmapColor& color : colors) Append(bytes, BytesOf(color));
    return bytes;
}

std::optional<std::size_t> Dib::firstPixelColor() const {
    if (header.bitsPerPixel > kDeepestIndexed || IsRunLengthCoded(header)) return std::nullopt;
    const std::size_t index = pixels.front() >> (kDeepestIndexed - header.bitsPerPixel);
    return index < colors.size() ? std::optional(index) : std::nullopt;
}

DibOrFault ParseBitmapFile(ConstBytes file) {
    if (file.size() < sizeof(BitmapFileHeader)) return BitmapFault::NoFileHeader;
    const auto header = Load<BitmapFileHeader>(file);
    if (header.signature != kSignature) return BitmapFault::NotABitmap;

    // Some writers leave the offset 0, and mean the usual place.
    const ConstBytes packed = file.subspan(sizeof header);
    if (header.pixelOffset < sizeof header + sizeof(CoreHeader)) return ParsePackedBitmap(packed);
    return Parse(packed, header.pixelOffset - sizeof header);
}

DibOrFault ParsePackedBitmap(ConstBytes bytes) {
    return Parse(bytes, std::nullopt);
}

}  // namespace common
