// The borders of fields, groups and repeat groups: an outline, and two edges that make it look deep.
#include "runtime/core/records/current.h"
#include "runtime/window/drawing/areas.h"
#include "runtime/window/drawing/border_rect.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

using namespace ink;

// Chooses the drawing function in DrawEdges. None has to stay first, as looks that leave the edges
// out get the value zero.
enum class Edges {
    None,
    /// Just inside the outline. The two differ in which edge has the top right corner.
    Inset,
    // Here the lower right edge has that corner.
    ThinInset,
    /// Two pixels wide, in the outline's place.
    Bevel,
    /// The outline, and its shadow a little further down and to the right.
    Groove,
};

struct EdgeInks {
    Ink topLeft;
    Ink bottomRight;
};

// One row of the table below, which fills the members by position, so their order must not change.
// A look without an outline does not fill its area in DrawOutline; DrawItemBorder does that
// itself.
struct BorderLook {
    BorderType style;
    std::optional<Ink> outline;
    Edges edges;
    EdgeInks inks;
    /// Of a bevel's inner half, where that differs.
    std::optional<EdgeInks> innerInks;
    /// Of the line that makes a groove thick.
    std::optional<Ink> thickening;
};

// For styles without a row of their own, such as the default border in a flat look.
constexpr BorderLook kPlainOutline{.outline = kBlack};
constexpr BorderLook kBorderLooks[] = {
    {BorderType::Old3D, kBlack, Edges::Inset, {kGrey, kWhite}},
    {BorderType::FieldOld3D, kBlack, Edges::Inset, {kShadow, kLight}},
    {BorderType::Thin3D, {}, Edges::ThinInset, {kBlack, kWhite}},
    {BorderType::FieldThin3D, {}, Edges::ThinInset, {kBlack, kWhite}},
    {BorderType::System3D, {}, Edges::Bevel, {kShadow, kLight}, EdgeInks{kBlack, kFace}},
    {BorderType::ThickLine, kBlack, Edges::ThinInset, {kBlack, kBlack}},
    {BorderType::Raised, {}, Edges::Bevel, {kLight, kShadow}},
    {BorderType::ThickRaised, {}, Edges::Bevel, {kLight, kShadow}},
    {BorderType::Lowered, {}, Edges::Bevel, {kShadow, kLight}},
    {BorderType::ThickLowered, {}, Edges::Bevel, {kShadow, kLight}},
    {BorderType::Engraved, kShadow, Edges::Groove, {kLight, kLight}},
    {BorderType::ThickEngraved, kShadow, Edges::Groove, {kLight, kLight}, {}, kBlack},
    {BorderType::Rimmed, kLight, Edges::Groove, {kShadow, kShadow}},
    {BorderType::ThickRimmed, kShadow, Edges::Groove, {kBlack, kBlack}, {}, kLight},
};

// Replaces the default styles where the full 3-D look is on; a style that was chosen expressly
// stays as it is. Only the inks and edges follow the replacement: the rectangle is worked out from
// the style as it was given.
BorderType StyleInLook(BorderType style) {
    if (!HasFull3DLook()) return style;
    if (style == BorderType::GroupDefault) return BorderType::Engraved;
    return style == BorderType::Default || style == BorderType::RepeatGroupDefault ? BorderType::System3D
                                                                                   : style;
}

BorderLook LookOf(BorderType style) {
    const auto found = std::ranges::find(kBorderLooks, StyleInLook(style), &BorderLook::style);
    return found != std::end(kBorderLooks) ? *found : kPlainOutline;
}

/// The default frame of group 999 marks the page for its designer.
bool IsLeftOffPaper(FramedItem item, BorderType style) {
    constexpr int kPageGroupId = 999;
    if (style != BorderType::GroupDefault || ItemAs<Group>(item).id() != kPageGroupId) return false;
    // The mark is left out on the device and also in the preview window, which shows what the
    // paper will look like.
    return IsPaintingOnDevice() || CurrentWindow().definition().name == Name(kPrintPreviewWindowName);
}

RECT Inner(RECT rect) {
    ::InflateRect(&rect, -1, -1);
    return rect;
}

// Needs a look with an outline. The rectangle is a copy, so the shift for a thickened line does
// not reach the edges that are drawn afterwards.
void DrawOutline(HDC context, RECT rect, const BorderLook& look, ColorNumber fill) {
    if (look.thickening) {
        const auto [left, top, right, bottom] = rect;
        DrawLines(context, *look.thickening, {{left, bottom - 1}, {left, top}, {right, top}});
        DrawLines(context, *look.thickening,
                  {{left + 2, bottom - 2}, {right - 2, bottom - 2}, {right - 2, top + 1}});
        // The outline moves one pixel in at the left and the top, and leaves the thickening line
        // visible outside it.
        ++rect.left;
        ++rect.top;
    }
    const auto pen = common::Select(context, GetColorPen(look.outline->color, look.outline->part));
    // A fill of 0 means none: the hollow brush leaves what is already inside the outline.
    const auto brush =
        common::Select(context, fill != 0 ? PrepareBackgroundBrush(context, fill) : GetHollowBrush());
    ::Rectangle(context, rect.left, rect.top, rect.right, rect.bottom);
}

// One ring, a pixel wide. The lower right ink is drawn second and reaches past the top right
// corner, so it has both that corner and the bottom left one.
void DrawBevel(HDC context, const RECT& rect, EdgeInks inks) {
    const auto [left, top, right, bottom] = rect;
    DrawLines(context, inks.topLeft, {{left, bottom - 2}, {left, top}, {right - 1, top}});
    DrawLines(context, inks.bottomRight, {{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top - 1}});
}

void DrawInset(HDC context, const RECT& rect, EdgeInks inks, bool isThin) {
    // One pixel in, so that the edges do not cover the outline. In a rectangle from 0 to 10 they
    // lie at 1 and at 8, the outline at 0 and at 9.
    const auto [left, top, right, bottom] = Inner(rect);
    DrawLines(context, inks.topLeft, {{left, bottom - 1}, {left, top}, {isThin ? right - 1 : right, top}});
    DrawLines(context, inks.bottomRight,
              {{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, isThin ? top - 1 : top}});
}

void DrawGroove(HDC context, const RECT& rect, EdgeInks inks) {
    const auto [left, top, right, bottom] = rect;
    DrawLines(context, inks.topLeft, {{left + 2, bottom - 3}, {left + 2, top + 2}, {right - 2, top + 2}});
    // These lines lie on right and bottom themselves, one pixel beyond what the outline covers.
    // The caller makes the rectangle smaller to leave room for them.
    DrawLines(context, inks.bottomRight, {{left, bottom}, {right, bottom}, {right, top - 1}});
}

void DrawEdges(HDC context, const RECT& rect, const BorderLook& look) {
    switch (look.edges) {
        case Edges::None: return;
        case Edges::Inset:
        case Edges::ThinInset: return DrawInset(context, rect, look.inks, look.edges == Edges::ThinInset);
        case Edges::Groove: return DrawGroove(context, rect, look.inks);
        case Edges::Bevel:
            DrawBevel(context, rect, look.inks);
            // The second ring makes the bevel two pixels wide. It repeats the outer inks unless
            // the look has inner ones, as System3D does.
            return DrawBevel(context, Inner(rect), look.innerInks.value_or(look.inks));
    }
}

}  // namespace

// Fills first and draws the edges last, because the fill would otherwise cover an inset or the
// inner ring of a bevel.
void DrawItemBorder(FramedItem item, CellArea area, BorderType style, ColorNumber fill) {
    if (IsLeftOffPaper(item, style)) return;
    RECT rect = BorderRectOf(item, area, style);
    const Canvas canvas;
    // Without a border the fill takes the whole rectangle, and no look is needed.
    if (style == BorderType::None) {
        if (fill != 0) FillRectWithColor(canvas, rect, fill);
        return;
    }
    const BorderLook look = LookOf(style);
    if (look.edges == Edges::Groove) {
        // Keeps the groove's shadow inside the area that EraseItemBorder invalidates. With a right
        // side of 10, the outline ends at 8 and the shadow lies at 9.
        --rect.right;
        --rect.bottom;
    }
    if (look.outline) {
        DrawOutline(canvas, rect, look, fill);
    } else if (fill != 0) {
        // The outermost pixel is left to the edges, which cover it.
        FillRectWithColor(canvas, Inner(rect), fill);
    }
    DrawEdges(canvas, rect, look);
}

// Nothing is painted over here. The pixels are invalidated, and the next repaint shows them
// without the border.
void EraseItemBorder(FramedItem item, CellArea area, BorderType style) {
    InvalidatePixels(BorderRectOf(item, area, style));
}

}  // namespace runtime::display
