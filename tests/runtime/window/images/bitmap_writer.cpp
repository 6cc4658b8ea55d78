#include "tests/runtime/window/images/bitmap_writer.h"

#include <fstream>
#include <vector>

#include "common/bitmap_file.h"
#include "tests/support/require.h"

namespace support {

common::ByteBuffer BitmapFileOf(int bits, int width, int height, const PixelColors& colors) {
    std::vector<COLORREF> table;
    const auto indexOf = [&](COLORREF color) {
        const auto found = std::ranges::find(table, color);
        if (found != table.end()) return static_cast<int>(found - table.begin());
        table.push_back(color);
        Require(table.size() <= (1u << bits), "room in the palette");
        return static_cast<int>(table.size() - 1);
    };
    const std::size_t rowBytes = (width * bits + 31) / 32 * 4;
    common::ByteBuffer pixels(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels.data() + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const COLORREF color = colors(x, y);
            if (bits == 24) {
                row[x * 3] = GetBValue(color);
                row[x * 3 + 1] = GetGValue(color);
                row[x * 3 + 2] = GetRValue(color);
                continue;
            }
            const int index = indexOf(color);
            const int bit = x * bits;
            row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
    }
    const std::size_t colorCount = bits == 24 ? 0 : std::size_t{1} << bits;
    const std::size_t offset = sizeof(common::BitmapFileHeader) + sizeof(common::BitmapInfoHeader) +
                               colorCount * sizeof(common::BitmapColor);
    const common::BitmapFileHeader file{{'B', 'M'},
                                        static_cast<std::uint32_t>(offset + pixels.size()),
                                        0,
                                        static_cast<std::uint32_t>(offset)};
    const common::BitmapInfoHeader info{.size = sizeof(common::BitmapInfoHeader),
                                        .width = width,
                                        .height = height,
                                        .planes = 1,
                                        .bitsPerPixel = static_cast<std::uint16_t>(bits)};
    common::ByteBuffer bytes;
    common::Append(bytes, common::BytesOf(file));
    common::Append(bytes, common::BytesOf(info));
    for (std::size_t index = 0; index < colorCount; ++index) {
        const COLORREF color = index < table.size() ? table[index] : 0;
        const common::BitmapColor entry{GetBValue(color), GetGValue(color), GetRValue(color), 0};
        common::Append(bytes, common::BytesOf(entry));
    }
    common::Append(bytes, pixels);
    return bytes;
}

void WriteFile(const std::string& name, common::ConstBytes bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace support
