/*
 * Carries out one scroll action: it works out the wanted top and offset from the bound record,
 * limits them, and if anything moves, stores them in the record, redisplays the group and sets the
 * bar concerned. An empty top means that a thumb leads out of the stretch the group sees; the
 * stretch is then moved and the top becomes 0. Pending input is committed and the focus colour
 * taken off before any of this changes, while the current row still stands in its old place.
 */
#include "runtime/core/repeat/repeat_scrolling.h"

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/repeat/repeat_scroll_bars.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/editing/pending_edit.h"

namespace runtime {
namespace {

constexpr int kUsualSidewaysPage = 5;

int PageStepOf(const RepeatLayout& layout) {
    // A page step below 1 counts as not set, and a page is then all the occurrences shown.
    return layout.pageStep >= 1 ? layout.pageStep : layout.shownOccurrences();
}

int SidewaysPageOf(const RepeatLayout& layout) {
    if (!layout.scrollsSideways()) return 0;
    // `cursorMovement` is itself the page size, except when it holds the marker `kScrollSideways`,
    // which carries no size. For a group that does not scroll sideways the page of 0 leaves the
    // offset unchanged.
    return layout.cursorMovement == kScrollSideways ? kUsualSidewaysPage : layout.cursorMovement;
}

/// Nothing when the rows lie outside the stretch that the group sees.
std::optional<int> TopAfter(RepeatGroup group, ActionCode action, int percent, int top) {
    const RepeatLayout& layout = group.layout();
    // Steps and pages may lead below 0 or past the end here; the caller limits them. Only a thumb
    // can yield nothing.
    switch (action) {
        case ActionCode::Up: return top - 1;
        case ActionCode::Down: return top + 1;
        case ActionCode::PageUp: return top - PageStepOf(layout);
        case ActionCode::PageDown: return top + PageStepOf(layout);
        case ActionCode::VerticalThumb:
            return layout.visibleRows < layout.rows ? RepeatTopFromPosition(group, percent) : top;
        default: return top;
    }
}

/// The values are as long as the current field's; as the first member's when the focus is elsewhere.
int OffsetAfter(RepeatGroup group, ActionCode action, int percent, int offset) {
    const Field field =
        TableOf(CurrentField()) == group ? CurrentField() : Field(group.panel(), group.memberIds()[0]);
    const int length = field.layout().maximumLength;
    switch (action) {
        case ActionCode::Left: --offset; break;
        case ActionCode::Right: ++offset; break;
        case ActionCode::PageLeft: offset -= SidewaysPageOf(group.layout()); break;
        case ActionCode::PageRight: offset += SidewaysPageOf(group.layout()); break;
        case ActionCode::HorizontalThumb: offset = RepeatOffsetFromPosition(length, percent); break;
        default: break;
    }
    // With length 20, a page of 5 from offset 17 gives 22 and is limited to 19. The inner maximum
    // keeps the upper limit from falling below the lower one when the length is 0, which
    // `std::clamp` does not allow.
    return std::clamp(offset, 0, std::max(length - 1, 0));
}

/// What has been typed belongs to the row that is about to move away.
void LetGoOfCurrentRow() {
    CommitPendingInput();
    const Field field = CurrentField();
    if (GroupFocusColor(field) != 0)
        RedrawGroup(GroupOf(field), GroupColoring::NormalBandsOnly, field.occurrence());
}

}  // namespace

void MoveInRepeatGroup(RepeatGroup group, ActionCode action, int percent) {
    const CurrentObjectsKeeper keeper;
    ConverseRecord& record = BoundRecord();
    const int oldTop = record.nextTop;
    const int oldOffset = record.nextOffset;
    const bool isThumb = action == ActionCode::VerticalThumb;
    const std::optional<int> wantedTop = TopAfter(group, action, percent, oldTop);
    // When nothing was wanted, the top is 0, the first row of the stretch that
    // `MoveStretchToPosition` is about to set.
    const int top = std::clamp(wantedTop.value_or(0), 0, group.layout().highestTop());
    const int offset = OffsetAfter(group, action, percent, oldOffset);

    // An empty `wantedTop` counts as a move even if the top was 0 already, because the same top
    // then shows other table rows.
    const bool moves = !wantedTop || top != oldTop || offset != oldOffset;
    if (moves) {
        // If the tops differ, the record is already ahead of the group, and this step is left out.
        if (group.layout().top == oldTop) LetGoOfCurrentRow();
        // Must come after the current row is let go and before the redisplay, which has to find
        // the new stretch.
        if (!wantedTop) MoveStretchToPosition(group, percent);
        record.nextTop = static_cast<std::int16_t>(top);
        record.nextOffset = static_cast<std::int16_t>(offset);
        RedisplayRepeatGroupAt(group);
    }
    if (isThumb || top != oldTop) {
        // A thumb stays exactly where it was put. Worked out again from the top it could jump:
        // with a highest top of 30, position 55 leads to top 16, which would give 53.
        UpdateRepeatVerticalBar(group, isThumb ? percent : VerticalPositionOf(group, record.nextTop));
    } else if (action == ActionCode::HorizontalThumb) {
        UpdateRepeatHorizontalBar(group, percent);
    } else if (offset != oldOffset) {
        UpdateRepeatHorizontalBar(group, HorizontalPositionOf(group, offset));
    }
    // A thumb sets its bar even when the rows stay where they are, so the update is ended then
    // too.
    if (moves || isThumb || action == ActionCode::HorizontalThumb) hooks::EndDisplayUpdate();
}

}  // namespace runtime
