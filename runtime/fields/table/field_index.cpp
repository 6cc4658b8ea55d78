/*
 * Keeps a panel's field records and the index that leads from id to record in step. The entry for
 * id n is the n-th word; it holds the record's offset plus 1, and 0 marks a free id. After a
 * change to the records, the entries of those that were moved by it are shifted, while the field's
 * own entry is handled apart.
 */
#include "runtime/fields/table/field_index.h"

namespace runtime {
namespace {

WordList IndexOf(Panel panel) {
    return panel.section(Section::FieldIndex).words();
}

void SetIndexEntry(Field field, std::size_t offset) {
    // The added 1 keeps a record at offset 0 apart from a free id: id 3 at offset 0 stores 1 as
    // the third word.
    IndexOf(field.panel()).set(field.id() - 1, static_cast<int>(offset) + 1);
}

/// Follows the records that start in [from, to), which have moved by `distance`.
///
/// The index is not built afresh from the records, since stored panels may hold a second record with some
/// id, which must not come to life.
void ShiftIndex(Panel panel, std::size_t from, std::size_t to, std::ptrdiff_t distance) {
    const WordList index = IndexOf(panel);
    for (std::size_t place = 0; place < index.size(); ++place) {
        const auto entry = static_cast<std::uint16_t>(index[place]);
        // Entries are offsets plus 1, so with `from` 100 and `to` 200 the entries 101 to 200
        // match, which are offsets 100 to 199. A free entry is 0 and never matches.
        if (entry > from && entry <= to) index.set(place, entry + distance);
    }
}

[[nodiscard]] bool GrowIndexUpTo(Field field) {
    Region index = field.panel().section(Section::FieldIndex);
    const std::size_t length = index.bytes().size();
    const std::size_t wanted = field.id() * kWordSize;
    return wanted <= length || index.insert(length, wanted - length);
}

[[nodiscard]] bool GrowFieldStateBytes(Field field) {
    const Panel panel = field.panel();
    const std::size_t count = panel.runtime().fieldStateCount;
    const auto wanted = static_cast<std::size_t>(field.id());
    if (wanted > count) {
        const std::size_t growth = RuntimeDataSize(wanted) - RuntimeDataSize(count);
        if (!panel.runtimeRegion().insert(sizeof(PanelRuntimeData) + count, growth)) return false;
        panel.runtime().fieldStateCount = static_cast<std::uint16_t>(wanted);
    }
    // Also clears a byte that was there before, so that a reused id starts without old flags.
    field.state() = {};
    return true;
}

}  // namespace

FieldId LowestFreeFieldId(Panel panel) {
    const WordList index = IndexOf(panel);
    const int firstFree = index.placeOf(0);
    // Entries 1, 0, 41 give id 2; entries 1, 41 have no gap and give id 3, for which the index
    // must grow.
    return static_cast<FieldId>(firstFree != 0 ? firstFree : index.size() + 1);
}

bool InsertFieldRecord(Field field, std::size_t offset, RecordShape shape) {
    const Panel panel = field.panel();
    if (!GrowIndexUpTo(field) || !GrowFieldStateBytes(field)) return false;
    if (!panel.section(Section::Fields).insertRecord(offset, shape)) return false;

    // Has to come before the new entry is set, which would otherwise match and be shifted too.
    ShiftIndex(panel, offset, kLongestObject, static_cast<std::ptrdiff_t>(shape.recordLength()));
    SetIndexEntry(field, offset);
    common::Overlay<FieldHead>(panel.section(Section::Fields).recordAt(offset).part(Part::Numbers)).id =
        field.id();
    return true;
}

bool GrowFieldRecord(Field field, RecordShape wanted) {
    const std::ptrdiff_t lengthBefore = std::ssize(field.record().bytes());
    if (!field.panel().section(Section::Fields).growRecord(field.offset(), wanted)) return false;
    // Starts one further on, so that the field's own entry, which equals `offset + 1`, stays as it
    // is.
    ShiftIndex(field.panel(), field.offset() + 1, kLongestObject,
               std::ssize(field.record().bytes()) - lengthBefore);
    return true;
}

void MoveFieldRecordUp(Field field, std::size_t offset) {
    const std::size_t from = field.offset();
    const std::ptrdiff_t length = std::ssize(field.record().bytes());
    const auto section = field.panel().section(Section::Fields).bytes().begin();
    // With `offset` 100, `from` 300 and a length of 50, the record lands at 100 and what lay at
    // 100 to 299 moves to 150 to 349. `offset` must not lie behind the record.
    std::rotate(section + offset, section + from, section + from + length);
    ShiftIndex(field.panel(), offset, from, length);
    SetIndexEntry(field, offset);
}

void EraseFieldRecord(Field field) {
    const Panel panel = field.panel();
    const std::size_t offset = field.offset();
    const std::ptrdiff_t length = std::ssize(field.record().bytes());
    panel.section(Section::Fields).eraseRecord(offset);
    // Freed before the shift, which would otherwise turn this entry into some other offset.
    IndexOf(panel).set(field.id() - 1, 0);
    ShiftIndex(panel, offset, kLongestObject, -length);

    const WordList index = IndexOf(panel);
    std::size_t inUse = index.size();
    while (inUse > 0 && index[inUse - 1] == 0) --inUse;
    panel.section(Section::FieldIndex).erase(inUse * kWordSize, (index.size() - inUse) * kWordSize);
}

}  // namespace runtime
