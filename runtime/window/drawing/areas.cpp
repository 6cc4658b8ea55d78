/*
 * Fills, inverts and invalidates areas of the current window. Callers give areas in cells or in
 * the pixels of the window's design; both are first turned into pixels of the present canvas. The
 * fills meet in FillOnScreen, which does nothing while a device is painted on.
 */
#include "runtime/window/drawing/areas.h"

#include "runtime/core/base/number_text.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

/// One pixel wider and higher than the area, to make up for rounding.
RECT PixelsOfDesignArea(PixelArea area) {
    const Window window = CurrentWindow();
    // Both sides of the ratio span a whole measure of columns, so that the rounding of a single
    // column's width is not multiplied.
    const auto across = [window](int pixels) {
        return ScaleNumber(pixels, ColumnsToPixels(kColumnsPerMeasure),
                           window.cellWidth() * kColumnsPerMeasure);
    };
    const auto down = [window](int pixels) {
        return ScaleNumber(pixels, RowsToPixels(kRowsPerMeasure), window.cellHeight() * kRowsPerMeasure);
    };
    // A scrolled window shows its area further left and up by what has been scrolled out of view.
    const int left = across(area.left) - ColumnsToPixels(window.state().firstShownColumn);
    const int top = down(area.top) - RowsToPixels(window.state().firstShownRow);
    return {left, top, left + across(area.width) + 1, top + down(area.height) + 1};
}

/// Paper is left white.
void FillOnScreen(const RECT& rect, ColorNumber color) {
    if (!IsPaintingOnDevice()) FillRectWithColor(Canvas(), rect, color);
}

}  // namespace

void EraseWindowBackground() {
    if (const HWND window = CurrentWindowHandle()) {
        FillOnScreen(ClientRectOf(window), CurrentWindow().definition().color);
    }
}

void FillWindowArea(PixelArea area, ColorNumber color) {
    FillOnScreen(PixelsOfDesignArea(area), color);
}

void FillCellArea(CellArea area, int rowOffsetInTenths, ColorNumber color) {
    // The offset moves the finished rectangle, so its size stays that of the cells.
    RECT rect = PixelsOfArea(area);
    ::OffsetRect(&rect, 0, TenthRowsToPixels(rowOffsetInTenths));
    FillOnScreen(rect, color);
}

void InvalidatePixels(const RECT& rect) {
    // For no window the system would repaint all that there are.
    if (const HWND window = CurrentWindowHandle()) ::InvalidateRect(window, &rect, TRUE);
}

void InvalidateWindowArea(std::optional<PixelArea> area) {
    // Without an area the whole client area is repainted.
    if (area) return InvalidatePixels(PixelsOfDesignArea(*area));
    if (const HWND window = CurrentWindowHandle()) ::InvalidateRect(window, nullptr, TRUE);
}

// Inverting the same area a second time brings back the old pixels.
void InvertCellRectangle(CellArea area) {
    const RECT rect = PixelsOfArea(area);
    ::InvertRect(Canvas(), &rect);
}

}  // namespace runtime::display
