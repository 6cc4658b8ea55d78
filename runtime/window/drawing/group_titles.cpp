// The title at the top left of a group's frame.
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/fonts.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/areas.h"
#include "runtime/window/drawing/border_rect.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

// In pixels: from the frame's corner to the title's rectangle, and from there to its text.
constexpr int kIndent = 8;
constexpr int kPadding = 2;

/// How far above the group's first row the title begins.
int TitleRise(BorderType style, int height) {
    if (IsLetteredGroupBorder(style)) return 0;
    if (style == BorderType::RepeatGroupDefault) return RowsToPixels(1) - RowsToPixels(1) / 2 + height / 2;
    return height + (style == BorderType::Old3D ? 2 : 1);
}

RECT TitleRect(HDC context, int row, int column, std::string_view title, BorderType style) {
    const SIZE extent = TextExtent(context, title);
    const POINT corner = PixelsOfCell(row, column);
    const int left = corner.x + ScaleToDeviceX(kIndent) + ColumnsToPixels(1) / 2 - ColumnsToPixels(1);
    const int top = corner.y - TitleRise(style, extent.cy);
    return {left, top, left + extent.cx + ScaleToDeviceX(2 * kPadding), top + extent.cy};
}

}  // namespace

void DrawGroupTitle(int row, int column, std::string_view title, BorderType style) {
    const Canvas canvas;
    const FontSelection font(canvas);
    const RECT rect = TitleRect(canvas, row, column, title, style);
    SetTextColors(canvas, ResolveWindowColor(CurrentPanel().properties().color));
    ::ExtTextOutA(canvas, rect.left + ScaleToDeviceX(kPadding), rect.top, ETO_OPAQUE | ETO_CLIPPED, &rect,
                  title.data(), title.size(), nullptr);
}

void EraseGroupTitle(int row, int column, std::string_view title, BorderType style) {
    // Titles are drawn in the default font, whichever has been selected since.
    SelectDefaultFont(Pitch::Variable);
    const Canvas canvas;
    const FontSelection font(canvas);
    InvalidatePixels(TitleRect(canvas, row, column, title, style));
}

}  // namespace runtime::display
