#include "runtime/fields/values/caller_areas.h"

#include <utility>

#include "runtime/core/base/code_page.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/value_mode.h"

namespace runtime {
namespace {

struct CallerAreaState {
    const StandInAreas* standIn = nullptr;
} registered;

const StandInAreas* StandInFor(Field field) {
    return registered.standIn && registered.standIn->field == field ? registered.standIn : nullptr;
}

std::optional<std::uint8_t> AttributeOf(Field field, AttributeKind kind, CallerArea area,
                                        std::optional<int> occurrence) {
    if (field.layout().programNumber < 1 || AreCallerAreasWithdrawn()) return std::nullopt;
    // A repeat group's rows may have a buffer of their own in place of the area.
    if (!area.start && !BufferSlotOf(TableOf(field))) return std::nullopt;
    return OccurrenceAttribute(field, kind, occurrence);
}

/// The field's row among those that the caller's areas hold, from 0.
std::optional<int> RowInAreas(Field field) {
    const RepeatGroup group = TableOf(field);
    if (!group) return 0;
    const int row = TableOccurrenceOf(field) - 1;
    if (const RepeatBufferSlot* const slot = BufferSlotOf(group)) {
        return slot->holds(row) ? std::optional(row - slot->firstRowHeld) : std::nullopt;
    }
    const bool liesInTable = row >= 0 && row < group.layout().rows * group.layout().columns;
    return liesInTable ? std::optional(row) : std::nullopt;
}

}  // namespace

common::Bytes ProgramValueOf(Field field) {
    const StandInAreas* const standIn = StandInFor(field);
    if (!standIn) return FieldValueAddress(field);
    return common::Slice(standIn->value, 0, common::AsLength(field.layout().programLength));
}

void WriteProgramText(common::Bytes value, std::string_view text) {
    common::CopyPadded(common::AsChars(value), AnsiToOemText(text));
}

std::optional<ColorNumber> ProgramColorOf(Field field) {
    if (const StandInAreas* const standIn = StandInFor(field)) return standIn->color;
    return AttributeOf(field, AttributeKind::Color, field.panel().runtime().colorArea, std::nullopt);
}

std::optional<char> ProgramStateOf(Field field, std::optional<int> occurrence) {
    if (const StandInAreas* const standIn = StandInFor(field)) return standIn->state;
    return AttributeOf(field, AttributeKind::State, field.panel().runtime().stateArea, occurrence);
}

std::size_t SelectionByteCount(const FieldLayout& layout, const FieldAttributes& attributes) {
    if (attributes.controlType != ControlType::ListBox) return 1;
    return layout.itemLength > 0 ? common::AsLength(layout.maximumLength / layout.itemLength) : 0;
}

common::Bytes SelectionBytesOf(Field field) {
    const int number = field.layout().programNumber;
    const std::optional<int> row = RowInAreas(field);
    if (number < 1 || !row || AreCallerAreasWithdrawn() || StandInFor(field)) return {};

    // The rows of a table have one byte for each member, whatever its kind.
    const RepeatGroup group = TableOf(field);
    const int offset = number - 1 + *row * group.layout().memberCount;
    std::size_t count = group ? 1 : SelectionByteCount(field.layout(), field.attributes());
    const CallerArea area = field.panel().runtime().selectArea;
    if (area.length != 0) count = std::min(count, common::AsLength(area.length - offset));
    return area.bytesAt(offset, count);
}

bool AreCallerAreasWithdrawn(Field field) {
    return AreCallerAreasWithdrawn() && !StandInFor(field);
}

bool AreValuesKept(Field field) {
    return AreValuesKept() || StandInFor(field);
}

StandInAreas::StandInAreas(Field ofField, common::Bytes valueBytes, ColorNumber colorByte, char stateLetter)
    : field(ofField),
      value(valueBytes),
      color(colorByte),
      state(stateLetter),
      outer_(std::exchange(registered.standIn, this)) {}

StandInAreas::~StandInAreas() {
    registered.standIn = outer_;
}

}  // namespace runtime
