/*
 * Attaches row buffers to a repeat group from a parameter block, sets its position, and reports
 * that position in 32-bit row numbers. The layout holds 16-bit numbers, so a long table is seen
 * through a stretch: a table row is the group's row plus the slot's `rowOffset`.
 * `SetRepeatGroupBuffers` claims a slot if the mode asks for one, then `ApplyBlock` attaches the
 * buffers and settles the offset before it translates any long row numbers, since these depend on
 * it. The fields and bars are refreshed only if the view has changed.
 */
#include "runtime/core/repeat/row_buffers.h"

#include <tuple>

#include "runtime/core/items/group_members.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/repeat/repeat_scroll_bars.h"
#include "runtime/core/store/value_mode.h"

namespace runtime {
namespace {

/// The stretch of a long table that a group sees. The rows held lie no further in than its middle.
constexpr int kMostRows = 32000;
constexpr int kHighestFirstRowHeld = kMostRows / 2;

common::Bytes AreaOf(ParameterBlock block, RepeatBufferArea area) {
    return block.area(static_cast<std::size_t>(area));
}

bool HasLongRows(ParameterBlock block) {
    // `LongRows` is the last area, number 6, so a header of 1 + 6 words ends just before its
    // length. Only a longer header has the area.
    constexpr std::size_t kHeaderWithoutThem =
        (1 + static_cast<std::size_t>(RepeatBufferArea::LongRows)) * kWordSize;
    return block.lengthHeader().size() > kHeaderWithoutThem;
}

std::int16_t Narrowed(std::int64_t row) {
    // Stops at the limits instead of wrapping round: 40000 becomes 32767, not a negative row.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(row, INT16_MIN, INT16_MAX));
}

/// The block learns which group an id of 0 stands for.
RepeatBufferControl ReadControl(ParameterBlock block) {
    const common::Bytes area = AreaOf(block, RepeatBufferArea::Control);
    auto control = common::Load<RepeatBufferControl>(area);
    if (control.groupId == 0) {
        control.groupId = 1;
        common::CopyClipped(area, common::BytesOf(control));
    }
    return control;
}

RowBuffer BufferAt(std::uint8_t* start, std::size_t length = 0) {
    return {RowSource::OwnBuffer, {start, static_cast<std::uint16_t>(length)}};
}

// An area left empty keeps the buffer that the slot already has.
void AttachIfGiven(RowBuffer& buffer, common::Bytes area) {
    if (!area.empty()) buffer = BufferAt(area.data(), area.size());
}

void AttachBuffers(RepeatBufferSlot& slot, BufferKind kind, ParameterBlock block) {
    // Addresses replace all three buffers, null ones included, and come without lengths, so the
    // length stays 0. `Unchanged` and unknown kinds fall through and leave the slot's buffers as
    // they are.
    if (kind == BufferKind::Addresses) {
        const auto addresses =
            common::Load<RepeatBufferAddresses>(AreaOf(block, RepeatBufferArea::Addresses));
        slot.values = BufferAt(addresses.values);
        slot.colors = BufferAt(addresses.colors);
        slot.states = BufferAt(addresses.states);
    } else if (kind == BufferKind::InBlock) {
        AttachIfGiven(slot.values, AreaOf(block, RepeatBufferArea::Values));
        AttachIfGiven(slot.colors, AreaOf(block, RepeatBufferArea::Colors));
        AttachIfGiven(slot.states, AreaOf(block, RepeatBufferArea::States));
    } else if (kind == BufferKind::CallerAreas) {
        slot.values = slot.colors = slot.states = {RowSource::CallerAreas};
    } else if (kind == BufferKind::ScreenAdapter) {
        slot.values = slot.colors = slot.states = {RowSource::ScreenAdapter};
    }
}

/// Moves the stretch that the group sees so that it takes in these rows. The top stays on its table row.
void HoldLongRows(RepeatLayout& layout, RepeatBufferSlot& slot, std::int32_t firstRow) {
    slot.isMapped = true;
    // The same table row is held already, so neither the stretch nor the top has to move.
    if (slot.firstRowHeld >= 0 && slot.firstRowHeld == std::int64_t{firstRow} - slot.rowOffset) return;
    // First row 50000 gives offset 34000 and is held as row 16000 of the stretch, which leaves
    // room to scroll both ways. Up to 16000 the offset is 0 and the row keeps its number.
    const std::int32_t offset = std::max(firstRow, kHighestFirstRowHeld) - kHighestFirstRowHeld;
    slot.firstRowHeld = Narrowed(firstRow - offset);
    // Uses the old `rowOffset`, so it must precede the assignment below. Top 20010 at offset 30000
    // is table row 50010, and becomes 16010 at offset 34000.
    layout.top = Narrowed(std::int64_t{layout.top} + slot.rowOffset - offset);
    slot.rowOffset = offset;
}

void SetPosition(RepeatLayout& layout, const RepeatBufferControl& control) {
    // The top comes first because the occurrence is counted from it: with top 20, current row 23
    // is occurrence 3.
    if (control.topSource == SettingSource::Control) layout.top = control.top;
    if (control.currentRow != 0) layout.currentOccurrence = Narrowed(control.currentRow - layout.top);
    if (control.totalSource == SettingSource::Control) layout.rows = control.totalRows;
}

/// Puts what the long row numbers say into the group's own terms.
RepeatBufferControl WithLongRows(RepeatBufferControl control, const LongRowNumbers& rows,
                                 std::int64_t offset) {
    // Sources are rewritten to `Control` so that `SetPosition` needs to know only that one.
    if (control.topSource == SettingSource::LongRows) {
        control.topSource = SettingSource::Control;
        control.top = Narrowed(rows.top - offset);
    }
    // A current row in the control block wins over the long one.
    if (control.currentRow == 0 && rows.currentRow != 0)
        control.currentRow = Narrowed(rows.currentRow - offset);
    if (control.totalSource == SettingSource::LongRows) {
        control.totalSource = SettingSource::Control;
        // Only what lies from the start of the stretch onwards counts, up to `kMostRows`: 100000
        // rows at offset 34000 leave 66000, which is cut to 32000.
        control.totalRows = std::min<int>(Narrowed(rows.totalRows - offset), kMostRows);
    }
    return control;
}

void ApplyBlock(RepeatGroup group, RepeatBufferControl control, ParameterBlock block) {
    RepeatBufferSlot* const slot = BufferSlotOf(group);
    const auto longRows = common::Load<LongRowNumbers>(AreaOf(block, RepeatBufferArea::LongRows));
    // A positive mode takes its first row from the control block and ignores the long numbers.
    // Mode 0 changes no buffers, but may still set a position by long numbers if the slot is
    // already mapped.
    const bool mayUseLongRows = HasLongRows(block) && control.bufferMode <= 0;

    if (control.bufferMode != 0) {
        // The slot cannot be null here, because `SetRepeatGroupBuffers` fails earlier if a mode
        // other than 0 gets none. With mode 0 it may be null, hence the test further down. Mode -2
        // is `InBlock` with the first row taken from the long numbers.
        AttachBuffers(*slot, static_cast<BufferKind>(std::abs(control.bufferMode)), block);
        slot->rowsHeld = control.rowsHeld;
        if (control.bufferMode > 0) slot->firstRowHeld = control.firstRowHeld;
        if (mayUseLongRows) HoldLongRows(group.layout(), *slot, longRows.firstRowHeld);
    }
    if (mayUseLongRows && slot && slot->isMapped) {
        // The slot keeps the full count, from which the scroll bar is worked out; the layout gets
        // the shortened one.
        if (control.totalSource == SettingSource::LongRows) slot->totalRows = longRows.totalRows;
        control = WithLongRows(control, longRows, slot->rowOffset);
    }
    SetPosition(group.layout(), control);
}

/// When this changes, other rows are to be seen.
auto ViewOf(RepeatGroup group) {
    const RepeatBufferSlot* const slot = BufferSlotOf(group);
    // Copies the values, so that the result can be compared after the layout and the slot have
    // been changed in place. A group without a slot counts as 0 for both.
    return std::tuple(+group.layout().top, slot ? +slot->firstRowHeld : 0, slot ? +slot->rowOffset : 0);
}

/// The first member is often a row label outside the group that holds the colour.
void TakeHoldColorOff(RepeatGroup group, int occurrence) {
    const WordList members = group.memberIds();
    ShowHoldColor(Field(group.panel(), members[members.size() > 1 ? 1 : 0]), occurrence,
                  GroupColoring::Normal);
}

}  // namespace

bool RowsOutsideBuffer(RepeatGroup group) {
    const RepeatBufferSlot* const slot = BufferSlotOf(group);
    if (!slot) return false;
    if (RowFileNameOf(group)) return !HoldsShownLines(group);
    const RepeatLayout& layout = group.layout();
    // Tests the first and last rows shown: rows 20 and 29 for top 20 with 10 visible. Counting at
    // least one visible row keeps the last from falling before the first.
    return !slot->holds(layout.top) || !slot->holds(layout.top + std::max<int>(layout.visibleRows, 1) - 1);
}

Result SetRepeatGroupBuffers(ParameterBlock block) {
    const RepeatBufferControl control = ReadControl(block);
    const RepeatGroup group(CurrentPanel(), control.groupId);
    // The slot is claimed only for an existing group and only when buffers are to be attached, so
    // a mere change of position cannot fail for want of one.
    if (!group || (control.bufferMode != 0 && !TakeBufferSlot(group))) return Result::Failed;

    // Both are taken after the slot is claimed and before `ApplyBlock` overwrites the layout.
    const auto viewBefore = ViewOf(group);
    const int occurrenceBefore = group.layout().currentOccurrence;
    ApplyBlock(group, control, block);

    // The hold colour still lies on the old occurrence and would stay there once the layout names
    // another. 0 means there was none.
    if (occurrenceBefore != 0 && occurrenceBefore != group.layout().currentOccurrence) {
        TakeHoldColorOff(group, occurrenceBefore);
    }
    if (ViewOf(group) != viewBefore) {
        // With `CallerAreas`, or while those areas are withdrawn, the fields are not displayed
        // here, but the bars still follow the new position.
        const bool showsNow = static_cast<BufferKind>(control.bufferMode) != BufferKind::CallerAreas &&
                              !AreCallerAreasWithdrawn();
        if (showsNow) DisplayRepeatGroupFields(group);
        UpdateRepeatScrollBars(group);
    }
    return Result::Ok;
}

Result OnGetRepeatGroupBuffers(ParameterBlock block) {
    if (!HasLongRows(block)) return Result::Failed;
    const RepeatGroup group(CurrentPanel(), ReadControl(block).groupId);
    const RepeatBufferSlot* const slot = BufferSlotOf(group);
    if (!slot || !slot->isMapped) return Result::Failed;

    // The reverse of what `WithLongRows` and `SetPosition` do: offset 34000, top 16010 and
    // occurrence 3 are reported as top 50010 and current row 50013. A negative first row means
    // that nothing is held, so no offset is added to it.
    const std::int32_t top = group.layout().top + slot->rowOffset;
    const LongRowNumbers rows{
        .currentRow = top + group.layout().currentOccurrence,
        .top = top,
        .firstRowHeld =
            slot->firstRowHeld >= 0 ? slot->firstRowHeld + slot->rowOffset : RepeatBufferSlot::kNothingHeld,
        .totalRows = slot->totalRows,
    };
    common::CopyClipped(AreaOf(block, RepeatBufferArea::LongRows), common::BytesOf(rows));
    return Result::Ok;
}

}  // namespace runtime
