// The scroll bars of fields and windows, as the display's seam declares them.
#include "runtime/core/items/item_area.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

constexpr ControlPlace Transposed(ControlPlace place) {
    return {place.y, place.x, place.height, place.width};
}

/// What a bar is fitted to, described for a vertical one.
struct GroupFrame {
    int rowHeight;
    int columnWidth;
    int rightEdge;
    /// The thickness of the group's other bar, if it has one.
    std::optional<int> otherBar;
};

/// The frame runs through the middle of the cells around the group.
ControlPlace FittedInto(const GroupFrame& frame, ControlPlace bar) {
    constexpr int kSunkenEdge = 2;
    const int edge = HasFull3DLook() ? kSunkenEdge : 0;
    bar.y += frame.rowHeight / 2 - frame.rowHeight + edge;
    bar.height += frame.rowHeight + 1 - 2 * edge;
    if (frame.otherBar) {
        bar.x = frame.rightEdge + frame.columnWidth / 2 + 1 - bar.width - edge;
        bar.height -= *frame.otherBar - 1;
    }
    return bar;
}

ControlPlace ScrollBarPlaceOf(Field field) {
    const RepeatGroup group = RepeatGroupOf(field);
    if (!group || group.attributes().border != BorderType::Default) return PlaceOf(field);

    const RECT area = PixelsOfArea(AreaInWindow(field.panel(), group.layout()));
    if (field.is(ControlType::VerticalScrollBar)) {
        GroupFrame frame{RowsToPixels(1), ColumnsToPixels(1), area.right, {}};
        if (const Field other{field.panel(), group.layout().horizontalScrollBar})
            frame.otherBar = PlaceOf(other).height;
        return FittedInto(frame, PlaceOf(field));
    }
    GroupFrame frame{ColumnsToPixels(1), RowsToPixels(1), area.bottom, {}};
    if (const Field other{field.panel(), group.layout().verticalScrollBar})
        frame.otherBar = PlaceOf(other).width;
    return Transposed(FittedInto(frame, Transposed(PlaceOf(field))));
}

}  // namespace

void CreateScrollBarControl(Field field) {
    const DWORD direction = field.is(ControlType::VerticalScrollBar) ? SBS_VERT : SBS_HORZ;
    const HWND bar = CreateChild("SCROLLBAR", "", WS_VISIBLE | direction, ScrollBarPlaceOf(field),
                                 ControlIdOf(field.id(), HasOwnColor(field)));
    StoreControlHandle(field, bar);
    ::SetScrollRange(bar, SB_CTL, 0, kLastScrollPosition, FALSE);
    ::UpdateWindow(bar);
}

void SetScrollPosition(Field field, int position) {
    ::SetScrollPos(HandleOf(field), SB_CTL, position, TRUE);
}

void SetScrollPosition(Window window, ScrollBar bar, int position) {
    ::SetScrollPos(HandleOf(window), bar == ScrollBar::Vertical ? SB_VERT : SB_HORZ, position, TRUE);
}

}  // namespace runtime::display
