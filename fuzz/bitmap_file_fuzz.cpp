// .BMP files and packed bitmaps. What the reader accepts must be safe to hand to the system.
#include <cassert>

#include "common/bitmap_file.h"

namespace {

/// How many bytes the system reads of an uncompressed bitmap's pixels.
std::uint64_t PixelBytesTheSystemReads(const common::Dib& dib) {
    const std::uint64_t rowBytes =
        (std::uint64_t{std::uint32_t(dib.width())} * dib.header.bitsPerPixel + 31) / 32 * 4;
    return rowBytes * std::uint32_t(dib.height());
}

void CheckAccepted(const common::Dib& dib) {
    assert(dib.width() > 0 && dib.height() > 0);
    assert(dib.colors.size() <= 256);
    const bool compressed = dib.header.compression == common::BitmapCompression::RunLength4 ||
                            dib.header.compression == common::BitmapCompression::RunLength8;
    if (!compressed) assert(PixelBytesTheSystemReads(dib) <= dib.pixels.size());

    const common::ByteBuffer info = dib.info();
    const auto header = common::Load<common::BitmapInfoHeader>(info);
    assert(header.size == sizeof header && header.colorsUsed == dib.colors.size());
    if (const auto color = dib.firstPixelColor()) assert(*color < dib.colors.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const common::ConstBytes bytes(data, size);
    for (const auto& parsed : {common::ParseBitmapFile(bytes), common::ParsePackedBitmap(bytes)}) {
        if (const auto* dib = std::get_if<common::Dib>(&parsed)) CheckAccepted(*dib);
    }
    return 0;
}
