/*
 * Draws lines and fills rectangles with the pens and brushes that belong to colour numbers. Fills
 * get their brush from PrepareBackgroundBrush, which for kWindowColor also changes the context's
 * text colours and brush origin. The brush therefore belongs with the context it was prepared for,
 * and after a scroll it has to be prepared again.
 */
#include "runtime/window/drawing/strokes.h"

#include "runtime/core/records/current.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

// The origin is the scrolled distance modulo the pattern, negated: were 19 pixels scrolled and the
// pattern 8 wide, it would be -3, which keeps the grid in step with the cells.
void AlignPatternBrush(HDC context, HBRUSH brush) {
    const WindowState& window = CurrentWindow().state();
    ::UnrealizeObject(brush);
    ::SetBrushOrgEx(context, -(ColumnsToPixels(window.firstShownColumn) % kPatternSize),
                    -(RowsToPixels(window.firstShownRow) % kPatternSize), nullptr);
}

}  // namespace

void DrawLines(HDC context, Ink ink, std::initializer_list<POINT> points) {
    const common::Selection pen = common::Select(context, GetColorPen(ink.color, ink.part));
    ::Polyline(context, points.begin(), points.size());
}

void SetTextColors(HDC context, ColorNumber color) {
    ::SetTextColor(context, GetColorValue(color, ColorPart::Foreground));
    ::SetBkColor(context, GetColorValue(color, ColorPart::Background));
}

HBRUSH PrepareBackgroundBrush(HDC context, ColorNumber color) {
    const HBRUSH brush = GetColorBrush(color, ColorPart::Background);
    if (color == kWindowColor) {
        SetTextColors(context, ResolveWindowColor(color));
        AlignPatternBrush(context, brush);
    }
    return brush;
}

void FillRectWithColor(HDC context, const RECT& rect, ColorNumber color) {
    const HBRUSH brush = PrepareBackgroundBrush(context, color);
    // The context has been prepared by now even if the brush is hollow and nothing is filled.
    if (brush != GetHollowBrush()) ::FillRect(context, &rect, brush);
}

}  // namespace runtime::display
