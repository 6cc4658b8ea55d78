#include "runtime/window/images/image_helpers.h"

#include <array>
#include <vector>

#include "common/device_bitmap.h"
#include "common/padded_text.h"
#include "runtime/core/records/window.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/colors.h"

namespace runtime::display {
namespace {

constexpr int kMostPlainColors = 16;
constexpr int kPaletteBits = 8;
constexpr int kSystemColorsKept = 40;
constexpr int kCubeSteps = 6;
constexpr int kCubeStep = 51;
constexpr int kPaletteSize = 256;
constexpr std::string_view kWholeDisplay = "DESKTOP";
constexpr std::size_t kLongestWindowName = 8;

struct {
    common::Palette shared;
} state;

common::Palette MakeSharedPalette() {
    std::array<PALETTEENTRY, kPaletteSize> entries{};
    ::GetSystemPaletteEntries(common::BorrowDC(nullptr).get(), 0, kSystemColorsKept, entries.data());
    int next = kSystemColorsKept;
    for (int blue = 0; blue < kCubeSteps; ++blue) {
        for (int green = 0; green < kCubeSteps; ++green) {
            for (int red = 0; red < kCubeSteps; ++red) {
                entries[next++] = {static_cast<BYTE>(red * kCubeStep), static_cast<BYTE>(green * kCubeStep),
                                   static_cast<BYTE>(blue * kCubeStep), 0};
            }
        }
    }
    std::vector<common::BitmapColor> colors;
    colors.reserve(entries.size());
    for (const PALETTEENTRY& entry : entries) colors.push_back({entry.peBlue, entry.peGreen, entry.peRed, 0});
    return common::CreateColorPalette(colors);
}

/// A pattern of 8 by 8 pixels, a row to a word.
constexpr int kPatternSide = 8;
using Monochrome = std::array<WORD, kPatternSide>;
/// Every other pixel, in rows that alternate.
constexpr Monochrome kCheckerboard{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

/// A bitmap selected into a context of its own, compatible with `like`.
struct Scratch {
    Scratch(HDC like, common::Bitmap made)
        : context(::CreateCompatibleDC(like)),
          bitmap(std::move(made)),
          selection(common::Select(context.get(), bitmap.get())) {}

    explicit operator bool() const { return context && bitmap; }

    common::CreatedDC context;
    common::Bitmap bitmap;
    common::Selection selection;
};

Scratch MonochromeScratch(HDC like, SIZE size) {
    return Scratch(like, common::Bitmap(::CreateBitmap(size.cx, size.cy, 1, 1, nullptr)));
}

Scratch ColorScratch(HDC like, SIZE size) {
    return Scratch(like, common::Bitmap(::CreateCompatibleBitmap(like, size.cx, size.cy)));
}

/// The runtime window of that name, up to a '.'.
Window WindowNamed(std::string_view name) {
    const std::string_view stem = name.substr(0, std::min(name.find('.'), kLongestWindowName));
    for (const Window window : OpenWindows()) {
        if (window && window.definition().name.trimmed() == common::Trimmed(stem)) return window;
    }
    return {};
}

/// Copies what the screen shows of the window, or of the whole screen for null, at its top left and of this
/// size, onto `target`.
void CopyWindowPixels(HWND window, SIZE size, HDC destination, RECT target) {
    const common::WindowDC screen(::GetWindowDC(window), {window});
    const common::Bitmap copy(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    if (!copy) return;
    {
        const common::CreatedDC memory(::CreateCompatibleDC(screen.get()));
        const common::Selection selected = common::Select(memory.get(), copy.get());
        ::BitBlt(memory.get(), 0, 0, size.cx, size.cy, screen.get(), 0, 0, SRCCOPY);
    }

    // Read out in a form that any device takes, a printer's too.
    BITMAPINFO info{.bmiHeader{.biSize = sizeof(BITMAPINFOHEADER),
                               .biWidth = size.cx,
                               .biHeight = size.cy,
                               .biPlanes = 1,
                               .biBitCount = 32,
                               .biCompression = BI_RGB}};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    ::GetDIBits(screen.get(), copy.get(), 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);
    ::StretchDIBits(destination, target.left, target.top, WidthOf(target), HeightOf(target), 0, 0, size.cx,
                    size.cy, pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

ImagePalette CreateImagePalette(const common::Dib& dib, bool fromTable) {
    const bool fewColors =
        dib.header.bitsPerPixel <= 4 || (!dib.colors.empty() && dib.colors.size() <= kMostPlainColors);
    if (fewColors) return {};
    if (fromTable && dib.header.bitsPerPixel == kPaletteBits) {
        return {true, common::CreateColorPalette(dib.colors)};
    }
    return {true, {}};
}

HPALETTE SharedImagePalette() {
    if (!state.shared) state.shared = MakeSharedPalette();
    return state.shared.get();
}

bool HasSharedImagePalette() {
    return static_cast<bool>(state.shared);
}

void DeleteSharedImagePalette() {
    state.shared.reset();
}

bool IsTransparentBackground(ColorNumber color) {
    return GetColorBrush(color, ColorPart::Background) == GetHollowBrush();
}

void ReplaceImageBackgroundColor(common::Dib& dib, ColorNumber color) {
    const int bits = dib.header.bitsPerPixel;
    if (bits != 4 && bits != kPaletteBits) return;
    // A 4-bit image's first pixel is the high half of its byte; the low half is the one that counts here.
    const std::size_t index =
        bits == 4 ? dib.pixels.empty() ? 0 : (dib.pixels.front() & 0x0F) : dib.firstPixelColor().value_or(0);
    if (index >= dib.colors.size()) return;

    const COLORREF value =
        IsTransparentBackground(color) ? RGB(255, 255, 255) : GetColorValue(color, ColorPart::Background);
    const common::BitmapColor wanted{GetBValue(value), GetGValue(value), GetRValue(value), 0};
    const common::BitmapColor background = dib.colors[index];
    for (common::BitmapColor& entry : dib.colors) {
        if (entry.blue == background.blue && entry.green == background.green && entry.red == background.red) {
            entry = wanted;
        }
    }
}

void DrawTransparentBitmap(HDC destination, HDC source, RECT target, COLORREF transparent) {
    const SIZE size{WidthOf(target), HeightOf(target)};
    Scratch mask = MonochromeScratch(destination, size);
    Scratch inverse = MonochromeScratch(destination, size);
    Scratch result = ColorScratch(destination, size);
    if (!mask || !inverse || !result) return;
    ::SetMapMode(source, ::GetMapMode(destination));

    const COLORREF background = ::SetBkColor(source, transparent);
    ::BitBlt(mask.context.get(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::SetBkColor(source, background);
    ::BitBlt(inverse.context.get(), 0, 0, size.cx, size.cy, mask.context.get(), 0, 0, NOTSRCCOPY);

    ::BitBlt(result.context.get(), 0, 0, size.cx, size.cy, destination, target.left, target.top, SRCCOPY);
    ::BitBlt(result.context.get(), 0, 0, size.cx, size.cy, mask.context.get(), 0, 0, SRCAND);
    ::BitBlt(source, 0, 0, size.cx, size.cy, inverse.context.get(), 0, 0, SRCAND);
    ::BitBlt(result.context.get(), 0, 0, size.cx, size.cy, source, 0, 0, SRCPAINT);
    ::BitBlt(destination, target.left, target.top, size.cx, size.cy, result.context.get(), 0, 0, SRCCOPY);
}

bool DrawGreyedImage(HDC destination, HDC source, RECT target, int sourceX, SIZE sourceSize) {
    const SIZE size{WidthOf(target), HeightOf(target)};
    const common::Bitmap pattern(::CreateBitmap(kPatternSide, kPatternSide, 1, 1, kCheckerboard.data()));
    const common::Brush brush(pattern ? ::CreatePatternBrush(pattern.get()) : nullptr);
    Scratch image = ColorScratch(source, size);
    if (!brush || !image) return false;

    const RECT whole{0, 0, size.cx, size.cy};
    ::FillRect(image.context.get(), &whole, brush.get());
    ::StretchBlt(image.context.get(), 0, 0, size.cx, size.cy, source, sourceX, 0, sourceSize.cx,
                 sourceSize.cy, SRCAND);

    const COLORREF text = ::SetTextColor(destination, ::GetSysColor(COLOR_GRAYTEXT));
    const COLORREF back = ::SetBkColor(destination, RGB(0, 0, 0));
    const int mode = ::SetBkMode(destination, OPAQUE);
    {
        const common::Selection selected = common::Select(destination, brush.get());
        ::PatBlt(destination, target.left, target.top, size.cx, size.cy, PATCOPY);
        ::BitBlt(destination, target.left, target.top, size.cx, size.cy, image.context.get(), 0, 0, SRCPAINT);
    }
    ::SetBkMode(destination, mode);
    ::SetBkColor(destination, back);
    ::SetTextColor(destination, text);
    return true;
}

void CaptureWindowImage(std::string_view name, HDC destination, RECT target, CaptureSize sizing) {
    const bool wholeDisplay = name.starts_with(kWholeDisplay);
    const Window named = wholeDisplay ? Window() : WindowNamed(name);
    // The window whose panels are being painted is copied as the screen shows it: painting it there now
    // would paint it onto the device again, inside its own painting.
    const HWND window = named ? ScreenHandleOf(named) : nullptr;
    if (!wholeDisplay && window == nullptr) return;

    SIZE size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (window != nullptr) {
        // One that draws what is defined at once is up to date already.
        if (!IsWindowOnDevice(named) && !named.drawsDefinitionsAtOnce()) {
            const ScreenPaintingInterlude onScreen;
            ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        const RECT outer = WindowRectIn(window, nullptr);
        size = {WidthOf(outer), HeightOf(outer)};
    }
    if (sizing == CaptureSize::Own) {
        target.right = target.left + ScaleToDeviceX(size.cx);
        target.bottom = target.top + ScaleToDeviceY(size.cy);
    }
    CopyWindowPixels(window, size, destination, target);
}

}  // namespace runtime::display
