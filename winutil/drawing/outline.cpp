#include "winutil/drawing/outline.h"

#include <utility>

#include "winutil/drawing/strokes.h"

namespace winutil {
namespace {

enum class InnerLine { None, Same, Swapped };

struct Edge {
    OutlineFlag flag;
    bool sunken;
    InnerLine inner;
    int size;
};

constexpr Edge kEdges[] = {
    {kOutlineThickRaised, false, InnerLine::Same, 4},   {kOutlineThickSunken, true, InnerLine::Same, 4},
    {kOutlineThinRaised, false, InnerLine::None, 2},    {kOutlineThinSunken, true, InnerLine::None, 2},
    {kOutlineSunkenRidge, true, InnerLine::Swapped, 2}, {kOutlineRaisedRidge, false, InnerLine::Swapped, 2},
};

const Edge* EdgeFor(std::uint32_t flags) {
    for (const Edge& edge : kEdges) {
        if (flags & edge.flag) return &edge;
    }
    return nullptr;
}

RECT Deflated(RECT rect, int pixels = 1) {
    ::InflateRect(&rect, -pixels, -pixels);
    return rect;
}

void DrawFill(HDC context, Outline& outline) {
    if (outline.fill == 0) {
        DrawBox(context, outline.rect, ::GetStockObject(LTGRAY_BRUSH));
        outline.fill = kDefaultOutlineFill;
    } else {
        DrawBox(context, outline.rect, outline.fill);
    }
    outline.rect = Deflated(outline.rect);
}

void DrawEdgeLines(HDC context, Outline& outline, const Edge& edge) {
    COLORREF topLeft = edge.sunken ? outline.color1 : outline.color2;
    COLORREF bottomRight = edge.sunken ? outline.color2 : outline.color1;
    outline.rect = Deflated(outline.rect);
    DrawBevel(context, outline.rect, topLeft, bottomRight);
    if (edge.inner == InnerLine::None) return;
    if (edge.inner == InnerLine::Swapped) std::swap(topLeft, bottomRight);
    DrawBevel(context, Deflated(outline.rect), topLeft, bottomRight);
}

void DrawInnerBox(HDC context, Outline& outline) {
    constexpr int kInset = 2;
    if (outline.fill == 0) outline.fill = kDefaultOutlineFill;
    DrawBox(context, Deflated(outline.rect, kInset), outline.fill);
}

}  // namespace

int WINAPI DrawOutline(HDC context, Outline* outline) {
    if (outline == nullptr) return 0;
    const bool hasInnerBox = outline->flags & kOutlineInnerBox;
    if (!hasInnerBox) outline->rect = Deflated(outline->rect);
    if (outline->flags & kOutlineFill) DrawFill(context, *outline);
    if (const Edge* edge = EdgeFor(outline->flags)) DrawEdgeLines(context, *outline, *edge);
    if (hasInnerBox) DrawInnerBox(context, *outline);
    return 0;
}

int WINAPI GetOutlineSize(HDC, std::uint32_t flags) {
    const Edge* edge = EdgeFor(flags);
    return (flags & kOutlineFill ? 1 : 0) + (edge != nullptr ? edge->size : 0) +
           (flags & kOutlineInnerBox ? 1 : 0);
}

}  // namespace winutil
