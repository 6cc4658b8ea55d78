#include "runtime/core/properties/local_property.h"

#include "runtime/core/properties/property_target.h"
#include "runtime/fields/table/field_index.h"

namespace runtime {
namespace {

Result LengthenText(PropertyName name, PropertyItem item, std::size_t length) {
    const bool isWindow = name.object == PropertyObject::WindowRecord;
    const bool hasTexts = isWindow || name.object == PropertyObject::FieldRecord;
    if (name.part != PropertyPart::Text || !hasTexts) return Result::Failed;

    const Record record = FindPropertyRecord(name.object, item);
    const std::size_t growth = length - BytesNamed(record, name).size();
    const RecordShape wanted{.variable = RoundUpToEven(record.shape().variable + growth)};
    const bool grown = isWindow ? WindowList().growRecord(CurrentWindow().offset(), wanted)
                                : GrowFieldRecord(FieldOf(item), wanted);
    if (!grown) return Result::NoMemory;
    FindPropertyRecord(name.object, item).resizeText(name.textIndex(), length);
    return Result::Ok;
}

}  // namespace

Result SetLocalProperty(ParameterBlock block) {
    const auto place = common::Load<LocalPropertyPlace>(AreaOf(block, PropertyArea::Item));
    const auto name = common::Load<PropertyName>(AreaOf(block, PropertyArea::Descriptor));
    const common::Bytes value = AreaOf(block, PropertyArea::Value);
    const PropertyItem item{.id = place.id};
    const auto stored = [&] { return FindPropertyRecord(name.object, item); };

    const bool isReachable =
        name.object != PropertyObject::StaticRecord && name.object != PropertyObject::GroupRecord;
    if (!isReachable || !PartNamed(stored(), name)) return Result::Failed;
    if (!common::Holds(BytesNamed(stored(), name), place.offset, value.size())) {
        const Result result = LengthenText(name, item, place.offset + value.size());
        if (result != Result::Ok) return result;
    }
    const RecordCopy changed(stored());
    common::CopyClipped(common::Slice(BytesNamed(changed.record(), name), place.offset), value);
    return OverwriteRecord(name.object, stored(), changed.record());
}

}  // namespace runtime
