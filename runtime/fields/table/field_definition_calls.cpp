/*
 * Carries field definitions between a program's blocks and the current panel. On the way in, a
 * copy of the block is turned into the runtime's character set and stored; on the way out, a copy
 * of the stored record is turned into the program's and written to the block. The walk from field
 * to field keeps its place in one object between calls, so each call goes on from the last until a
 * block asks for a restart.
 */
#include "runtime/fields/table/field_definition_calls.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/items/definitions.h"
#include "runtime/fields/table/field_table.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

RecordWalk walk;

using Translation = void(common::Bytes target, common::ConstBytes source);

void TranslateTexts(Record record, Translation* translate) {
    for (std::size_t index = 0; index < kFieldTextCount; ++index) {
        // Source and target are the same bytes, so a text is rewritten in place.
        if (IsTranslated(static_cast<FieldText>(index))) translate(record.text(index), record.text(index));
    }
}

/// An occurrence copy reads as its base field under its own head.
RecordCopy InProgramForm(Field field) {
    // Comes before the head is copied, so that the copy carries the refreshed numbers.
    RefreshFieldNumbers(field);
    RecordCopy copy(field.baseRecord());
    common::Overlay<FieldHead>(copy.record().part(Part::Numbers)) = field.head();
    TranslateTexts(copy.record(), AnsiToOemText);
    return copy;
}

Result GetFieldDefinition(Field field, Record block) {
    if (!field) return Result::Failed;
    const RecordCopy stored = InProgramForm(field);
    const Record source = stored.record();

    CopyFixedParts(block, source);
    if (AsksForAllTexts(block, kFieldTextCount)) {
        CopyAllTexts(block, source, kFieldTextCount);
        return Result::Ok;
    }
    for (std::size_t index = 0; index < kFieldTextCount; ++index) {
        common::CopyClipped(TextPlaceOf(block, static_cast<FieldText>(index)), source.text(index));
    }
    return Result::Ok;
}

}  // namespace

Field FieldNamedBy(Panel panel, Record block) {
    const FieldId id = NumbersOf<FieldHead>(block).id;
    if (id != 0) return {panel, id};
    return FindFieldByName(panel, common::Load<FieldAttributes>(block.part(Part::Letters)).name);
}

common::Bytes TextPlaceOf(Record block, FieldText text) {
    const common::Bytes stated = block.part(Part::Variable);
    // Without a stated total the length comes from the texts' own lengths: texts of 5 and 8
    // characters with none after them make an area of 13, and the second starts at 5.
    const common::Bytes area =
        stated.empty() ? common::Bytes(stated.data(), block.textOffset(kFieldTextCount)) : stated;
    const auto index = static_cast<std::size_t>(text);
    return common::Slice(area, block.textOffset(index), block.extraWord(index));
}

bool IsTranslated(FieldText text) {
    return text != FieldText::Carried1 && text != FieldText::Carried2;
}

Result OnSetFieldDef(ParameterBlock block) {
    // Translating the block itself would change the program's own data.
    const RecordCopy definition{Record(block)};
    TranslateTexts(definition.record(), OemToAnsiText);
    return StoreFieldDefinition(CurrentPanel(), definition.record());
}

Result OnGetFieldDef(ParameterBlock block) {
    return GetFieldDefinition(FieldNamedBy(CurrentPanel(), Record(block)), Record(block));
}

Result OnGetNextFieldDef(ParameterBlock block) {
    const Region section = CurrentPanel().section(Section::Fields);
    walk.restartIfAsked(block);
    while (const auto offset = walk.next(section)) {
        const Field field(CurrentPanel(), NumbersOf<FieldHead>(section.recordAt(*offset)).id);
        // A second record with the same id is passed over, since the index leads from that id to
        // another offset.
        if (field && field.offset() == *offset) return GetFieldDefinition(field, Record(block));
    }
    return Result::Failed;
}

Result OnDeleteField(ParameterBlock block) {
    // An id without a record deletes nothing and still answers `Ok`.
    DeleteField(Field(CurrentPanel(), NumbersOf<FieldHead>(Record(block)).id));
    return Result::Ok;
}

}  // namespace runtime
