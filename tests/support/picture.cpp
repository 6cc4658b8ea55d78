/*
 * Copies an area of a device context into a vector of 32-bit pixels, row by row from the top,
 * which the other methods then read. Colours are compared without the fourth byte of a pixel. The
 * same header describes the bitmap that is drawn into and the file that is saved.
 */
#include "tests/support/picture.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/gdi_handles.h"
#include "tests/support/files.h"
#include "tests/support/require.h"

namespace support {
namespace {

COLORREF ColorOf(const RGBQUAD& pixel) {
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

}  // namespace

Picture::Picture(HDC context, const RECT& area)
    : width_(area.right - area.left), height_(area.bottom - area.top) {
    const BITMAPINFO info{header()};
    void* bits = nullptr;
    const common::Bitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const common::CreatedDC copy(::CreateCompatibleDC(nullptr));
    const common::Selection selection = common::Select(copy.get(), bitmap.get());
    Require(bitmap && ::BitBlt(copy.get(), 0, 0, width_, height_, context, area.left, area.top, SRCCOPY),
            "take a picture");
    ::GdiFlush();
    const auto* first = static_cast<const RGBQUAD*>(bits);
    // The bits belong to the bitmap, which lives no longer than this constructor, so they are
    // copied. Rows of 32-bit pixels have no padding, so width times height covers them.
    pixels_.assign(first, first + width_ * height_);
}

Picture Picture::ofClient(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    // Without DCX_CLIPCHILDREN the context also covers the child windows.
    const common::WindowDC context(::GetDCEx(window, nullptr, DCX_CACHE), {window});
    return {context.get(), client};
}

Picture Picture::ofScreen(const RECT& area) {
    // The borrowed context is a temporary that lasts until the picture has been constructed.
    return {common::BorrowDC(nullptr).get(), area};
}

COLORREF Picture::at(int x, int y) const {
    // With a width of 100, the pixel (5, 2) is at index 205. Only the whole index is checked, so
    // `x` must be below the width.
    return ColorOf(pixels_.at(y * width_ + x));
}

int Picture::count(COLORREF color) const {
    return std::ranges::count(pixels_, color, ColorOf);
}

RECT Picture::boundsOf(COLORREF color, const RECT& area) const {
    RECT bounds{};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            // UnionRect ignores an empty rectangle, so the first match replaces the zeros instead
            // of stretching from the corner. Matches at (3, 4) and (5, 4) give {3, 4, 6, 5}.
            if (at(x, y) == color) ::UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

bool Picture::operator==(const Picture& other) const {
    return width_ == other.width_ && std::ranges::equal(pixels_, other.pixels_, {}, ColorOf, ColorOf);
}

std::string Picture::sketch(std::initializer_list<std::pair<COLORREF, char>> legend) const {
    std::string text;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // If a colour is listed twice, its first entry counts.
            const auto* entry = std::ranges::find(legend, at(x, y), &std::pair<COLORREF, char>::first);
            text += entry != legend.end() ? entry->second : '?';
        }
        text += '\n';
    }
    return text;
}

void Picture::save(const std::string& path) const {
    const BITMAPINFOHEADER info = header();
    // The pixels follow both headers directly: 14 + 40 = 54 bytes.
    const DWORD pixelOffset = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), pixelOffset + pixels_.size() * sizeof(RGBQUAD), 0, 0,
                                pixelOffset};
    common::ByteBuffer bytes;
    common::Append(bytes, common::BytesOf(file));
    common::Append(bytes, common::BytesOf(info));
    // Drawing leaves the fourth byte 0, which viewers would take for a transparent pixel.
    for (RGBQUAD pixel : pixels_) {
        pixel.rgbReserved = UINT8_MAX;
        common::Append(bytes, common::BytesOf(pixel));
    }
    PutFile(path, common::AsText(bytes));
}

// The negative height puts the top row first in memory; a positive one would turn the picture
// upside down for `at`.
BITMAPINFOHEADER Picture::header() const {
    return {.biSize = sizeof(BITMAPINFOHEADER),
            .biWidth = width_,
            .biHeight = -height_,
            .biPlanes = 1,
            .biBitCount = 32};
}

}  // namespace support
