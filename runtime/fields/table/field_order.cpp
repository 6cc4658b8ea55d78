/*
 * Finds the place of a field in the panel's field order and derives its field number from that
 * place. An ordinary field is placed by searching on from the record before its own, a copy by
 * searching within its repeat group. Both searches read the field's stored head, so its record has
 * to be written and in position before it is entered here.
 */
#include "runtime/fields/table/field_order.h"

#include "runtime/core/items/definitions.h"
#include "runtime/fields/table/id_list.h"

namespace runtime {
namespace {

WordList OrderOf(Panel panel) {
    return panel.section(Section::FieldOrder).words();
}

bool IsLeftOut(Field field) {
    return field.isScrollBar() && field.attributes().programData.has(ProgramData::OldGroupOrScrollBar);
}

bool LiesBefore(Field one, Field other) {
    return PositionOf(one.head()) < PositionOf(other.head());
}

/// The index of the field's entry, or of the first when it has none.
std::size_t IndexOfEntry(Panel panel, FieldId id) {
    // An id that is not listed has place 0; the resulting -1 is brought up to 0, the first index.
    return common::AsLength(OrderOf(panel).placeOf(id) - 1);
}

/// The first index from `index` on whose field fails `passes`, or the length of the list.
std::size_t SkipWhile(Panel panel, std::size_t index, auto passes) {
    const WordList order = OrderOf(panel);
    while (index < order.size() && passes(Field(panel, order[index]))) ++index;
    return index;
}

FieldId IdOfRecordBefore(Field field) {
    const Region section = field.panel().section(Section::Fields);
    const std::vector<std::size_t> offsets = section.recordOffsets();
    const auto own = std::ranges::find(offsets, field.offset());
    // The first record has none before it; the 0 then makes the search begin at the start of the
    // list.
    return own == offsets.begin() ? 0 : NumbersOf<FieldHead>(section.recordAt(*std::prev(own))).id;
}

std::size_t IndexForOwnField(Field field) {
    // Copies are stepped over wherever they lie, so that an ordinary field does not split a
    // group's occurrences.
    return SkipWhile(field.panel(), IndexOfEntry(field.panel(), IdOfRecordBefore(field)),
                     [field](Field other) { return LiesBefore(other, field) || other.isCopy(); });
}

/// Among the group's other copies; the first copy goes behind the last member.
std::size_t IndexForCopy(Field copy) {
    const Panel panel = copy.panel();
    const auto isInGroup = [id = copy.layout().repeatId](Field other) {
        return other.layout().repeatId == id;
    };

    const WordList order = OrderOf(panel);
    std::size_t start = IndexOfEntry(panel, copy.head().baseId);
    for (std::size_t index = start; index < order.size(); ++index) {
        const Field other(panel, order[index]);
        if (!isInGroup(other)) continue;
        start = index;
        // Stops at the first copy, from where copies are compared by position. If copies at rows 3
        // and 5 exist, one for row 4 passes the first and goes before the second.
        if (other.isCopy()) break;
    }
    return SkipWhile(panel, start, [&](Field other) { return isInGroup(other) && LiesBefore(other, copy); });
}

}  // namespace

bool InsertFieldOrder(Field field) {
    if (!IsLeftOut(field)) {
        const std::size_t index = field.isCopy() ? IndexForCopy(field) : IndexForOwnField(field);
        if (!InsertIntoIdList(Section::FieldOrder, index, field)) return false;
    }
    // Also runs for a field that is left out, which gets number 0. Only this field's head is
    // updated here, though fields behind it have moved on by one.
    AssignFieldNumber(field);
    return true;
}

void RemoveFromFieldOrder(Field field) {
    RemoveFromIdList(Section::FieldOrder, field);
}

int AssignFieldNumber(Field field) {
    const int number = OrderOf(field.panel()).placeOf(field.id());
    field.head().fieldNumber = static_cast<std::int16_t>(number);
    return number;
}

Field FieldWithNumber(Panel panel, int number) {
    return {panel, OrderOf(panel)[number - 1]};
}

}  // namespace runtime
