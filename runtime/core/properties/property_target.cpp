#include "runtime/core/properties/property_target.h"

#include "runtime/core/items/statics.h"

namespace runtime {
namespace {

bool HasSameShape(Record one, Record other) {
    return std::ranges::all_of(kParts, [&](Part part) { return one.shape()[part] == other.shape()[part]; });
}

std::size_t LengthOfTexts(Record record) {
    return record.textOffset(record.extraWordCount());
}

}  // namespace

Field FieldOf(PropertyItem item) {
    return Field(CurrentPanel(), item.id).base();
}

Record FindPropertyRecord(PropertyObject object, PropertyItem item) {
    const Panel panel = CurrentPanel();
    switch (object) {
        case PropertyObject::WindowRecord: return CurrentWindow().record();
        case PropertyObject::PanelRecord: return panel.header();
        case PropertyObject::FieldRecord: return Field(panel, item.id).baseRecord();
        case PropertyObject::StaticRecord: return FindStatic(panel, item.id, PositionOf(item)).record();
        case PropertyObject::GroupRecord: return Group(panel, item.id).record();
        case PropertyObject::RepeatGroupRecord: return RepeatGroup(panel, item.id).record();
    }
    return {};
}

std::optional<Part> PartNamed(Record record, PropertyName name) {
    if (!record) return std::nullopt;
    switch (name.part) {
        case PropertyPart::Lengths: return Part::Header;
        case PropertyPart::Numbers: return Part::Numbers;
        case PropertyPart::Letters: return Part::Letters;
        case PropertyPart::Text:
            if (name.textIndex() < record.extraWordCount()) return Part::Variable;
    }
    return std::nullopt;
}

common::Bytes BytesNamed(Record record, PropertyName name) {
    return name.part == PropertyPart::Text ? record.text(name.textIndex())
                                           : record.part(*PartNamed(record, name));
}

Result OverwriteRecord(PropertyObject object, Record stored, Record changed) {
    if (!HasSameShape(stored, changed)) return Result::Failed;
    if (LengthOfTexts(changed) > std::max(LengthOfTexts(stored), stored.shape().variable))
        return Result::Failed;

    if (object == PropertyObject::WindowRecord) {
        auto& state = common::Overlay<WindowState>(changed.part(Part::Numbers));
        if (state.id != NumbersOf<WindowState>(stored).id) return Result::Failed;
        if (state.cellWidth == 0) state.cellWidth = kDefaultCellWidth;
        if (state.cellHeight == 0) state.cellHeight = kDefaultCellHeight;
    }
    CopyDefinition(stored, changed);
    return Result::Ok;
}

}  // namespace runtime
