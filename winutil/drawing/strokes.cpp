#include "winutil/drawing/strokes.h"

namespace winutil {
namespace {

constexpr LOGFONTA kSmallFont{.lfHeight = -8, .lfFaceName = "Helv"};

}  // namespace

void DrawLine(HDC context, COLORREF color, std::initializer_list<POINT> points) {
    const common::Pen pen(::CreatePen(PS_SOLID, 1, color));
    const common::Selection selection = common::Select(context, pen.get());
    ::Polyline(context, points.begin(), points.size());
}

void DrawBox(HDC context, const RECT& rect, HGDIOBJ brush) {
    const common::Selection edge = common::Select(context, ::GetStockObject(BLACK_PEN));
    const common::Selection fill = common::Select(context, brush);
    ::Rectangle(context, rect.left, rect.top, rect.right, rect.bottom);
}

void DrawBox(HDC context, const RECT& rect, COLORREF fill) {
    const common::Brush brush(::CreateSolidBrush(fill));
    DrawBox(context, rect, brush.get());
}

void DrawBevel(HDC context, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    const auto [left, top, right, bottom] = rect;
    DrawLine(context, topLeft, {{left, top}, {left, bottom}});
    DrawLine(context, topLeft, {{left, top}, {right, top}});
    DrawLine(context, bottomRight, {{right, bottom}, {left, bottom}});
    DrawLine(context, bottomRight, {{right, bottom}, {right, top}});
}

SIZE MeasureText(HDC context, std::string_view text) {
    SIZE size{};
    ::GetTextExtentPoint32A(context, text.data(), text.size(), &size);
    return size;
}

SmallFont::SmallFont(HDC context)
    : font_(::CreateFontIndirectA(&kSmallFont)), selection_(common::Select(context, font_.get())) {}

SIZE MeasureSmallText(std::string_view text) {
    const common::WindowDC screen = common::BorrowDC(nullptr);
    const SmallFont font(screen.get());
    return MeasureText(screen.get(), text);
}

}  // namespace winutil
