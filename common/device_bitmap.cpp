#include "common/device_bitmap.h"

namespace common {

Bitmap CreateDeviceBitmap(HDC context, const Dib& dib) {
    const ByteBuffer bytes = dib.info();
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
    return Bitmap(
        ::CreateDIBitmap(context, &info->bmiHeader, CBM_INIT, dib.pixels.data(), info, DIB_RGB_COLORS));
}

Palette CreateColorPalette(std::span<const BitmapColor> colors) {
    if (colors.empty()) return {};
    struct {
        WORD version = 0x300;
        WORD count = 0;
        std::array<PALETTEENTRY, 256> entries{};
    } palette;
    for (const BitmapColor& color : Slice(colors, 0, palette.entries.size())) {
        palette.entries[palette.count++] = {color.red, color.green, color.blue, 0};
    }
    return Palette(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace common
