/*
 * Displays a repeat group's rows after making sure that there are rows to display. A file-backed
 * group reads its lines first; for one whose program buffers lack the rows, the scroll event
 * becomes the pending key and nothing is drawn, so that the program can supply them. The other
 * functions add the scroll bars, or show the group for a while at the position in the bound
 * record.
 */
#include "runtime/core/repeat/repeat_display.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_scroll_bars.h"
#include "runtime/core/repeat/row_buffers.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/drawing/highlight.h"
#include "runtime/fields/input/images.h"

namespace runtime {
namespace {

struct RepeatDisplayState {
    bool showsRows = false;
} state;

void ShowRows(RepeatGroup group) {
    const display::HeldWindowDC held;
    // The old value is put back afterwards instead of false, so a nested call does not clear the
    // flag for the outer one.
    const bool wasShowingRows = std::exchange(state.showsRows, true);
    for (const Field field : FieldsOf(group)) {
        DisplayFieldValue(field);
        if (field.is(ControlType::Image)) PaintImageField(field);
    }
    state.showsRows = wasShowingRows;
    RedrawHighlight(group);
}

}  // namespace

void DisplayRepeatGroupFields(RepeatGroup group) {
    if (RowFileNameOf(group)) {
        RedisplayRepeatGroup(group);
    } else if (RowsOutsideBuffer(group) && !AreCallerAreasWithdrawn()) {
        Pending().key = event::kRepeatScroll;
        return;
    }
    ShowRows(group);
}

bool IsShowingRepeatRows() {
    return state.showsRows;
}

void SyncRepeatGroupDisplay(RepeatGroup group) {
    DisplayRepeatGroupFields(group);
    UpdateRepeatScrollBars(group);
}

void RedisplayRepeatGroupAt(RepeatGroup group) {
    // A copy, since the group's own position is overwritten for the display and restored at the
    // end.
    const RepeatLayout own = group.layout();
    AdoptRecordPosition(group);
    DisplayRepeatGroupFields(group);
    display::UpdatePanelWindow(CurrentWindow());
    // Reading a file to its end can lower the top, so the record takes it after the display and
    // before the group's own top is restored.
    BoundRecord().nextTop = group.layout().top;
    group.layout().top = own.top;
    group.layout().horizontalOffset = own.horizontalOffset;
}

void AdoptRecordPosition(RepeatGroup group) {
    group.layout().top = BoundRecord().nextTop;
    group.layout().horizontalOffset = BoundRecord().nextOffset;
}

}  // namespace runtime
