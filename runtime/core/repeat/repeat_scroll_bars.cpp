/*
 * Converts between the place a repeat group is scrolled to and the position of a thumb, in both
 * directions, and sets the bars on the screen. Vertical positions refer to the whole table: with a
 * mapped buffer slot its length is the slot's `totalRows`, and `rowOffset` leads from the group's
 * own top to the table's; otherwise the layout's `rows` count. Both directions divide in whole
 * numbers, so a position turned into a top and back may come out lower.
 */
#include "runtime/core/repeat/repeat_scroll_bars.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/panel_windows.h"

namespace runtime {
namespace {

RepeatBufferSlot* MappedSlotOf(RepeatGroup group) {
    RepeatBufferSlot* const slot = BufferSlotOf(group);
    return slot && slot->isMapped ? slot : nullptr;
}

/// In the whole table, of which the group may see only a stretch.
std::int64_t HighestTableTop(RepeatGroup group) {
    // A top counts occurrences, so the rows that do not fit are multiplied by the columns: 50 rows
    // with 10 visible in 3 columns give 120. A table shorter than the visible rows gives 0, and
    // the upper limit lets `TableTopAt` return an int.
    const RepeatBufferSlot* const slot = MappedSlotOf(group);
    const std::int64_t rows = slot ? slot->totalRows : group.layout().rows;
    return std::clamp<std::int64_t>((rows - group.layout().visibleRows) * group.layout().columns, 0,
                                    INT32_MAX);
}

int TableTopAt(RepeatGroup group, int position) {
    return static_cast<int>(HighestTableTop(group) * position / display::kLastScrollPosition);
}

int AsPosition(std::int64_t part, std::int64_t whole) {
    // There is nothing to scroll when the whole is 0, and the division below must not be reached.
    if (whole <= 0) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(part * display::kLastScrollPosition / whole, 0,
                                                     display::kLastScrollPosition));
}

void SetScrollBar(Field bar, int position) {
    if (bar.state().has(FieldState::Displayed)) display::SetScrollPosition(bar, position);
}

}  // namespace

int VerticalPositionOf(RepeatGroup group, int top) {
    const RepeatBufferSlot* const slot = MappedSlotOf(group);
    return AsPosition(std::int64_t{top} + (slot ? slot->rowOffset : 0), HighestTableTop(group));
}

int HorizontalPositionOf(RepeatGroup group, int offset) {
    // The highest offset is one less than the length: with a length of 21, offset 5 stands at 5 *
    // 100 / 20 = 25.
    return AsPosition(offset, Field(group.panel(), group.memberIds()[0]).layout().maximumLength - 1);
}

std::optional<int> RepeatTopFromPosition(RepeatGroup group, int position) {
    const RepeatBufferSlot* const slot = MappedSlotOf(group);
    if (!slot) return TableTopAt(group, position);
    // From the table's numbering into the stretch's: table top 40000 with a `rowOffset` of 39000
    // is the group's top 1000.
    const int top = TableTopAt(group, position) - slot->rowOffset;
    return top >= 0 && top <= group.layout().highestTop() ? std::optional(top) : std::nullopt;
}

void MoveStretchToPosition(RepeatGroup group, int position) {
    if (RepeatBufferSlot* const slot = MappedSlotOf(group)) {
        // The stretch now begins at the wanted row itself, so the group's own top has to become 0,
        // which `MoveInRepeatGroup` sees to. `firstRowHeld` was counted from the old offset and
        // would name other rows now.
        slot->rowOffset = TableTopAt(group, position);
        slot->firstRowHeld = RepeatBufferSlot::kNothingHeld;
    }
}

int RepeatOffsetFromPosition(int maximumLength, int position) {
    return ScaleNumber(maximumLength - 1, position, display::kLastScrollPosition);
}

void UpdateRepeatVerticalBar(RepeatGroup group, int position) {
    // A bar of the group's own takes precedence, even while it is not displayed; the window's bar
    // is then left alone.
    if (const Field bar{group.panel(), group.layout().verticalScrollBar}) {
        SetScrollBar(bar, position);
    } else if (CurrentWindow().definition().scrolling == WindowScrolling::RepeatGroup) {
        display::SetScrollPosition(CurrentWindow(), display::ScrollBar::Vertical, position);
    }
}

void UpdateRepeatHorizontalBar(RepeatGroup group, int position) {
    if (group.layout().scrollsSideways())
        SetScrollBar({group.panel(), group.layout().horizontalScrollBar}, position);
}

void UpdateRepeatScrollBars(RepeatGroup group) {
    // Reads the layout, not the bound record, so a position still waiting in `nextTop` or
    // `nextOffset` does not show here.
    UpdateRepeatVerticalBar(group, VerticalPositionOf(group, group.layout().top));
    UpdateRepeatHorizontalBar(group, HorizontalPositionOf(group, group.layout().horizontalOffset));
}

}  // namespace runtime
