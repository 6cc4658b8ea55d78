/*
 * Checks the bitmap parser against small files built in memory: where it finds colours and pixels,
 * how it treats old headers, and which fault it reports. The bytes behind the header count up from
 * 0x10, so a value read back also tells its position in the file.
 */
#include "common/bitmap_file.h"

#include <gtest/gtest.h>

#include <climits>

namespace common {
namespace {

using enum BitmapCompression;

/// A file of `header` (as much of it as its size says) and `rest` bytes that count up from 0x10.
ByteBuffer FileOf(const BitmapInfoHeader& header, std::size_t rest, std::uint32_t pixelOffset = 0) {
    const BitmapFileHeader fileHeader{{'B', 'M'}, 0, 0, pixelOffset};
    // The cap keeps a header that claims UINT_MAX bytes from asking for a file of that size, while
    // the claim itself is still stored.
    ByteBuffer file(sizeof fileHeader + std::min(header.size, 124u));
    Store(file, 0, fileHeader);
    CopyClipped(Slice(Bytes(file), sizeof fileHeader), BytesOf(header));
    for (std::size_t i = 0; i < rest; ++i) file.push_back(static_cast<std::uint8_t>(0x10 + i));
    return file;
}

TEST(BitmapFile, FindsColorsAndPixelsOfEveryFormAndRefusesEveryTruncation) {
    const struct {
        const char* what;
        BitmapInfoHeader header;
        // In the first case 33 pixels of 1 bit need 5 bytes, padded to 8, so two rows make 16; two
        // colours of 4 bytes after a 40-byte header make 48. The core header packs two 16-bit
        // values into each field, and its 3-byte colours count as 4 in `infoBytes`.
        std::size_t tableBytes, colors, pixelBytes, infoBytes;
    } cases[] = {
        {"1 bit, padded rows", {40, 33, 2, 1, 1}, 8, 2, 16, 48},
        {"a short colour table", {40, 3, 2, 1, 8, None, 0, 0, 0, 5}, 20, 5, 8, 60},
        {"a long one", {40, 1, 1, 1, 1, None, 0, 0, 0, 3}, 12, 2, 4, 48},
        {"24 bits, top row first", {40, 2, -3, 1, 24}, 0, 0, 24, 40},
        {"masks behind the header", {40, 2, 1, 1, 16, BitFields}, 12, 0, 4, 52},
        {"masks inside it", {108, 2, 1, 1, 32, BitFields}, 0, 0, 8, 52},
        {"run lengths", {40, 9, 9, 1, 4, RunLength4, 6}, 64, 16, 6, 104},
        {"a 16-byte header", {16, 1, 1, 1, 4}, 64, 16, 4, 104},
        {"the core header: 5 x 2, 1 bit", {12, 5 | 2 << 16, 1 | 1 << 16}, 6, 2, 8, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ByteBuffer file = FileOf(c.header, c.tableBytes + c.pixelBytes);
        const Dib dib = std::get<Dib>(ParseBitmapFile(file));
        EXPECT_EQ(dib.colors.size(), c.colors);
        EXPECT_EQ(dib.pixels.size(), c.pixelBytes);
        EXPECT_EQ(dib.pixels.front(), 0x10 + c.tableBytes);
        EXPECT_EQ(dib.info().size(), c.infoBytes);
        // The file has no byte to spare, so even the loss of the last one must be reported.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_TRUE(std::holds_alternative<BitmapFault>(ParseBitmapFile({file.data(), size}))) << size;
        }
    }
}

TEST(BitmapFile, FollowsThePixelOffsetAndWidensOldColors) {
    // Sixteen colours of 3 bytes end at 48, but the offset puts the pixels at 50. The first pixel
    // byte is therefore 0x10 + 50 = 0x42, whose upper four bits give colour 4.
    const ByteBuffer file = FileOf({12, 1 | 1 << 16, 1 | 4 << 16}, 60, 14 + 12 + 50);
    const Dib dib = std::get<Dib>(ParseBitmapFile(file));
    EXPECT_EQ(dib.colors[1], (BitmapColor{0x13, 0x14, 0x15, 0}));
    EXPECT_EQ(dib.pixels.front(), 0x42);
    EXPECT_EQ(dib.firstPixelColor(), 4u);
}

TEST(BitmapFile, SaysWhatIsWrong) {
    using enum BitmapFault;
    // Several sizes are chosen to overflow: 0x40000000 pixels of 4 bytes come to 0 in 32 bits,
    // 0x40000001 colours of 4 bytes come to 4, and INT_MIN has no positive counterpart.
    const std::pair<ByteBuffer, BitmapFault> cases[] = {
        {{'B', 'M'}, NoFileHeader},
        {ByteBuffer(100, 'x'), NotABitmap},
        {FileOf({14, 1, 1, 1, 24}, 99), BadHeaderSize},
        {FileOf({40, 0, 1, 1, 24}, 99), BadFormat},
        {FileOf({40, 1, INT_MIN, 1, 24}, 99), BadFormat},
        {FileOf({40, 0x40000000, 1, 1, 32}, 99), BadFormat},
        {FileOf({40, 1, 1, 1, 7}, 99), BadFormat},
        {FileOf({40, 1, 1, 1, 24, RunLength8}, 99), BadFormat},
        {FileOf({UINT_MAX, 1, 1, 1, 24}, 99), Truncated},
        {FileOf({40, 32767, 32767, 1, 32}, 99), Truncated},
        {FileOf({40, 1, 1, 1, 8, None, 0, 0, 0, 0x40000001}, 99), Truncated},
        {FileOf({40, 1, 1, 1, 24}, 99, UINT_MAX), Truncated},
    };
    for (const auto& [file, fault] : cases) EXPECT_EQ(std::get<BitmapFault>(ParseBitmapFile(file)), fault);
}

}  // namespace
}  // namespace common
