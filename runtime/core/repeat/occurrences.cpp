/*
 * Translates between fields, shown occurrences and table rows, and finds the value, colour and
 * state that belong to them. A row is the group's top plus the field's occurrence, less one. Its
 * bytes are then sought in the group's buffer slot if it has one, and otherwise directly in the
 * caller's areas, where the whole table lies row after row. Scroll bars belong to a group but show
 * no row, so the lookups go through `TableOf`, which answers nothing for them.
 */
#include "runtime/core/repeat/occurrences.h"

#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

/// The rows that are shown count as part of the table even when the program has made that shorter.
bool LiesInTable(const RepeatLayout& layout, int row) {
    // The shown occurrences can reach past the program's row count, and the 1 keeps row 0 valid in
    // a table that has neither.
    return row >= 0 && row < std::max({layout.rows * layout.columns, layout.shownOccurrences(), 1});
}

common::Bytes WholeOrNothing(common::Bytes bytes, std::ptrdiff_t offset, std::size_t length) {
    return offset >= 0 && common::Holds(bytes, offset, length) ? bytes.subspan(offset, length)
                                                               : common::Bytes();
}

/// A copy's program offset already counts the rows shown above it.
common::Bytes ValueInSlot(Field field, RepeatGroup group, const RepeatBufferSlot& slot, int rowsBelow) {
    if (!slot.holds(TableOccurrenceOf(field) - 1 + rowsBelow)) return {};
    const std::size_t length = common::AsLength(field.layout().programLength);
    const RepeatLayout& layout = group.layout();
    // With top 20, first row held 15, row length 40 and a member at offset 100, its copy in the
    // third shown row has offset 180. That gives (20 - 15) * 40 + 180 = 380, and with `rowBase`
    // 100 it is byte 280 of the buffer, the start of its row 7, which is table row 22.
    const int inArea =
        (layout.top + rowsBelow - slot.firstRowHeld) * layout.rowLength + field.head().programOffset;
    const int inBuffer = inArea - slot.rowBase;

    // Lines read from a file do not lie in the caller's areas, so they are answered before the
    // test whether those are withdrawn.
    if (slot.values.source == RowSource::None) return WholeOrNothing(HeldLinesOf(group), inBuffer, length);
    if (AreCallerAreasWithdrawn()) return {};
    switch (slot.values.source) {
        case RowSource::CallerAreas: return field.panel().runtime().valueArea.bytesAt(inArea, length);
        case RowSource::ScreenAdapter:
            // The adapter is asked about this very field, so only the rows below it are added
            // here. It counts slots from 0, the layout from 1.
            return WholeOrNothing(adapter::QsaRepeatRowBuffer(field, layout.bufferSlot - 1),
                                  rowsBelow * layout.rowLength, length);
        default:
            // The value must end within the rows held, even if the program's buffer is longer.
            if (inBuffer + static_cast<int>(length) > slot.rowsHeld * layout.rowLength) return {};
            return slot.values.area.bytesAt(inBuffer, length);
    }
}

CallerArea AreaFor(Panel panel, AttributeKind kind) {
    return kind == AttributeKind::Color ? panel.runtime().colorArea : panel.runtime().stateArea;
}

std::uint8_t ByteOf(CallerArea area, int index) {
    return common::Load<std::uint8_t>(area.bytesAt(index, 1));
}

/// The program's own buffers count from the table's first row, but its areas from the first row held.
std::uint8_t AttributeInSlot(Field field, AttributeKind kind, const RepeatBufferSlot& slot, int row) {
    if (!slot.holds(row)) return 0;
    const int number = field.layout().programNumber;
    const int perRow = RepeatGroupOf(field).layout().memberCount;
    const RowBuffer& buffer = kind == AttributeKind::Color ? slot.colors : slot.states;
    if (buffer.source == RowSource::CallerAreas) {
        return ByteOf(AreaFor(field.panel(), kind), number - 1 + (row - slot.firstRowHeld) * perRow);
    }
    // With 3 members, number 12, `numberBase` 10 and row 22, the index is 22 * 3 + 2 = 68. If 10
    // rows are held from row 15 on, the limit is 25 * 3 = 75. In the caller's area the same letter
    // would be at 11 + (22 - 15) * 3 = 32.
    const int index = row * perRow + number - slot.numberBase;
    const bool isInBuffer =
        buffer.source == RowSource::OwnBuffer && index < (slot.firstRowHeld + slot.rowsHeld) * perRow;
    return isInBuffer ? ByteOf(buffer.area, index) : 0;
}

std::uint8_t AttributeOfRow(Field field, AttributeKind kind, int row) {
    const CallerArea area = AreaFor(field.panel(), kind);
    const int ownIndex = field.layout().programNumber - 1;
    const RepeatGroup group = TableOf(field);
    if (!group) return ByteOf(area, ownIndex);
    if (const RepeatBufferSlot* const slot = BufferSlotOf(group))
        return AttributeInSlot(field, kind, *slot, row);

    const RepeatLayout& layout = group.layout();
    // This comes before `LiesInTable`, which accepts shown rows past the program's count: such a
    // row gets this state, while its colour is still read from the area.
    if (kind == AttributeKind::State && area.start && row >= layout.rows * layout.columns)
        return kStateBeyondTable;
    return LiesInTable(layout, row) ? ByteOf(area, ownIndex + row * layout.memberCount) : 0;
}

template <typename Wanted>
Field FindOccurrenceOf(Field field, Wanted wanted) {
    // Copies share the `base()` of their member. If several fields fit, the first in the panel's
    // order of fields wins, whatever its occurrence.
    for (const Field other : FieldsOf(field.panel())) {
        if (other.base() == field.base() && wanted(other)) return other;
    }
    return {};
}

}  // namespace

std::vector<Field> FieldsOf(RepeatGroup group) {
    std::vector<Field> fields = FieldsOf(group.panel());
    std::erase_if(fields, [group](Field field) { return RepeatGroupOf(field) != group; });
    return fields;
}

RepeatGroup TableOf(Field field) {
    const RepeatGroup group = RepeatGroupOf(field);
    const RepeatLayout& layout = group.layout();
    const bool scrollsIt = field.id() == layout.verticalScrollBar || field.id() == layout.horizontalScrollBar;
    return scrollsIt ? RepeatGroup() : group;
}

Field FindRepeatMemberAt(Field field, int shownOccurrence) {
    return FindOccurrenceOf(field, [=](Field other) { return other.occurrence() == shownOccurrence; });
}

Field FieldShowingOccurrence(Field field, int tableOccurrence) {
    const RepeatGroup group = TableOf(field);
    // With top 20, table occurrence 23 is shown occurrence 3. A result outside the shown rows
    // matches no field.
    return group ? FindRepeatMemberAt(field, tableOccurrence - group.layout().top) : field;
}

Field FindRepeatInputFieldFrom(Field field, int shownOccurrence) {
    return FindOccurrenceOf(
        field, [=](Field other) { return other.occurrence() >= shownOccurrence && CanTakeFocus(other); });
}

Field FirstRepeatInputField(RepeatGroup group) {
    for (const Field field : FieldsOf(group)) {
        // `FieldsOf` includes the scroll bars; `TableOf` leaves them out.
        if (TableOf(field) && CanTakeFocus(field)) return field;
    }
    return {group.panel(), group.memberIds()[0]};
}

int TableOccurrenceOf(Field field) {
    return TableOf(field).layout().top + field.occurrence();
}

common::Bytes FieldValueAddress(Field field, int rowsBelow) {
    const std::size_t length = common::AsLength(field.layout().programLength);
    int offset = field.head().programOffset;
    if (const RepeatGroup group = TableOf(field)) {
        if (const RepeatBufferSlot* const slot = BufferSlotOf(group))
            return ValueInSlot(field, group, *slot, rowsBelow);
        // A file-backed group without a slot has no rows to offer, and must not fall through to
        // the caller's value area.
        if (RowFileNameOf(group) || !LiesInTable(group.layout(), TableOccurrenceOf(field) - 1 + rowsBelow))
            return {};
        offset += (group.layout().top + rowsBelow) * group.layout().rowLength;
    }
    return AreCallerAreasWithdrawn() ? common::Bytes()
                                     : field.panel().runtime().valueArea.bytesAt(offset, length);
}

std::uint8_t OccurrenceAttribute(Field field, AttributeKind kind, std::optional<int> shownOccurrence) {
    if (field.layout().programNumber < 1 || AreCallerAreasWithdrawn()) return 0;
    const RepeatLayout layout = TableOf(field).layout();
    // A shown occurrence below 1 counts as 1. With top 20, shown occurrence 3 is row 22.
    const int row = layout.top + std::max(shownOccurrence.value_or(field.occurrence()), 1) - 1;
    const std::uint8_t found = AttributeOfRow(field, kind, row);
    if (!field.panel().properties().options.has(PanelOption::OldCheckHiddenField)) return found;
    return adapter::QsaCellAttribute(field, found, row * layout.memberCount, kind);
}

std::string_view GetRepeatInitialValue(Field field) {
    const RepeatGroup group = TableOf(field);
    if (RowFileNameOf(group)) return {};
    const Record record = group.record();
    const RepeatInitialValues values(record.part(Part::Variable), record.extraWord(kMemberListText));
    // Looking up the place by `base()` lets a copy find its member. Place and occurrence are both
    // lowered by one for the lookup.
    return values.valueOf(group.memberIds().placeOf(field.base().id()) - 1, TableOccurrenceOf(field) - 1);
}

}  // namespace runtime
