#include "runtime/core/records/field.h"

namespace runtime {
namespace {

FieldHead HeadOf(Record record) {
    return common::Load<FieldHead>(record.part(Part::Numbers));
}

bool IsFullRecord(Record record) {
    const RecordShape shape = record.shape();
    return shape.numbers >= kFieldShape.numbers && shape.letters >= kFieldShape.letters &&
           HeadOf(record).occurrence < kFirstCopyOccurrence;
}

}  // namespace

std::size_t Field::offset() const {
    // An id without an entry gives the largest offset, where there is no record.
    const std::uint16_t entry = panel_.section(Section::FieldIndex).words()[id_ - 1];
    return std::size_t{entry} - 1;
}

Record Field::record() const {
    const Record record = panel_.section(Section::Fields).recordAt(offset());
    return HeadOf(record).id == id_ ? record : Record();
}

Record Field::baseRecord() const {
    const Record own = record();
    const FieldHead head = HeadOf(own);
    const Record base = head.occurrence >= kFirstCopyOccurrence ? Field(panel_, head.baseId).record() : own;
    return IsFullRecord(base) ? base : Record();
}

std::vector<Field> FieldsOf(Panel panel) {
    const Region section = panel.section(Section::Fields);
    std::vector<Field> fields;
    for (const std::size_t offset : section.recordOffsets()) {
        // Stored panels may hold two records with one id. The index says which of them counts.
        const Field field(panel, HeadOf(section.recordAt(offset)).id);
        if (field.offset() == offset && field) fields.push_back(field);
    }
    return fields;
}

}  // namespace runtime
