#include "runtime/core/properties/property_access.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/items/groups.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/items/statics.h"
#include "runtime/core/properties/local_property.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/store/panels/panel_definition.h"
#include "runtime/core/store/windows/window_definition.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/table/field_definition_calls.h"
#include "runtime/fields/table/field_table.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

/// What a property block asks for.
struct Request {
    PropertyItem item;
    PropertyName name;
    std::size_t offset;
    std::size_t length;
    PropertyFormat format;
    PropertyApply apply;
    bool cutsText;
    common::Bytes valueArea;

    std::size_t end() const { return offset + length; }
    bool storesAgain() const { return apply == PropertyApply::Restore || apply == PropertyApply::Recreate; }
};

Request ReadRequest(ParameterBlock block) {
    const auto descriptor = common::Load<PropertyDescriptor>(AreaOf(block, PropertyArea::Descriptor));
    const PropertyPart part = descriptor.name.part;
    const bool isOneNumber = part == PropertyPart::Lengths || part == PropertyPart::Numbers;
    Request request{
        .item = common::Load<PropertyItem>(AreaOf(block, PropertyArea::Item)),
        .name = descriptor.name,
        .offset = static_cast<std::uint16_t>(ParseNumber(descriptor.offset.whole())),
        .length =
            isOneNumber ? kWordSize : static_cast<std::uint16_t>(ParseNumber(descriptor.length.whole())),
        .format = isOneNumber ? PropertyFormat::Numbers : descriptor.format,
        .apply = descriptor.apply,
        .cutsText = part == PropertyPart::Text && descriptor.textEnd == PropertyDescriptor::kCutText,
        .valueArea = AreaOf(block, PropertyArea::Value),
    };
    if (IsRaw(request.format)) request.length = std::min(request.length, request.valueArea.size());
    return request;
}

/// Whether the value is text that the program has in its own character set.
bool NeedsTranslation(const Request& request, Record record) {
    if (request.name.part != PropertyPart::Text || !IsRaw(request.format)) return false;
    const std::size_t text = request.name.textIndex();
    switch (request.name.object) {
        case PropertyObject::WindowRecord: return true;
        case PropertyObject::PanelRecord: return IsTranslated(static_cast<PanelText>(text));
        case PropertyObject::FieldRecord: return IsTranslated(static_cast<FieldText>(text));
        case PropertyObject::StaticRecord: return HasTranslatedText(record);
        case PropertyObject::GroupRecord: return text == kGroupTitleText;
        case PropertyObject::RepeatGroupRecord: break;
    }
    return false;
}

/// The length that the part or text has once the value is in it.
std::size_t LengthAfterSetting(const Request& request, Record stored) {
    return request.cutsText ? request.end()
                            : std::max(request.end(), BytesNamed(stored, request.name).size());
}

RecordCopy WithTextLength(Record stored, std::size_t text, std::size_t length) {
    const std::size_t oldLength = stored.text(text).size();
    RecordShape shape = stored.shape();
    shape.variable += std::max(length, oldLength) - oldLength;
    RecordCopy copy(stored, shape);
    if (length != oldLength) copy.record().resizeText(text, length);
    return copy;
}

RecordCopy WithRoomForValue(const Request& request, Record stored) {
    const std::size_t length = LengthAfterSetting(request, stored);
    RecordShape shape = stored.shape();
    switch (request.name.part) {
        case PropertyPart::Numbers: shape.numbers = length; break;
        case PropertyPart::Letters: shape.letters = length; break;
        default: return WithTextLength(stored, request.name.textIndex(), length);
    }
    return {stored, shape};
}

void PutValue(const Request& request, Record record) {
    const common::Bytes target =
        common::Slice(BytesNamed(record, request.name), request.offset, request.length);
    PropertyTextToValue(common::AsText(request.valueArea), target, request.format);
    if (NeedsTranslation(request, record)) OemToAnsiText(target, target);
}

Result RecreateField(Field field, Record definition) {
    const ObjectBackup backup(field.panel().object());
    DeleteField(field);
    const Result result = StoreFieldDefinition(field.panel(), definition);
    if (result != Result::Ok) {
        // The definition comes back, but it has been taken off the screen.
        backup.restore();
        field.state().clear(FieldState::Displayed);
        hooks::TreeFieldChanged(field, hooks::TreeChange::Added);
    }
    return result;
}

Result StoreFieldAgain(const Request& request, Record definition) {
    const Field field = FieldOf(request.item);
    const Result result = request.apply == PropertyApply::Recreate
                              ? RecreateField(field, definition)
                              : StoreFieldDefinition(field.panel(), definition);
    if (result == Result::Ok && request.storesAgain() && !hooks::IsEditorBuild()) DisplayFieldValue(field);
    return result;
}

Result StoreAgain(const Request& request, Record definition) {
    switch (request.name.object) {
        case PropertyObject::WindowRecord: return StoreWindowRecord(CurrentWindow(), definition);
        case PropertyObject::PanelRecord: return StorePanelHeader(CurrentPanel(), definition);
        case PropertyObject::FieldRecord: return StoreFieldAgain(request, definition);
        case PropertyObject::StaticRecord: return SetStatic(CurrentPanel(), definition);
        case PropertyObject::GroupRecord: return SetGroup(CurrentPanel(), definition);
        case PropertyObject::RepeatGroupRecord: return SetRepeatGroup(CurrentPanel(), definition);
    }
    return Result::Failed;
}

Result ApplyRequest(const Request& request) {
    const Record stored = FindPropertyRecord(request.name.object, request.item);
    if (!PartNamed(stored, request.name)) return Result::Failed;
    if (request.name.part == PropertyPart::Lengths) return Result::Refused;

    const std::size_t before = BytesNamed(stored, request.name).size();
    const std::size_t after = LengthAfterSetting(request, stored);
    if (stored.bytes().size() - before + after > kLongestObject) return Result::NoMemory;

    const bool inPlace = after == before && !request.storesAgain();
    // Storing a field under a tab number that is out of date would move it there.
    if (!inPlace && request.name.object == PropertyObject::FieldRecord)
        RefreshFieldNumbers(FieldOf(request.item));

    const RecordCopy changed = WithRoomForValue(request, stored);
    PutValue(request, changed.record());
    return inPlace ? OverwriteRecord(request.name.object, stored, changed.record())
                   : StoreAgain(request, changed.record());
}

Result ReadValue(const Request& request, Record record) {
    if (!PartNamed(record, request.name)) return Result::Failed;
    const common::Bytes value =
        common::Slice(BytesNamed(record, request.name), request.offset, request.length);
    const std::string text = PropertyValueToText(value, request.format);
    common::CopyPadded(common::AsChars(request.valueArea),
                       NeedsTranslation(request, record) ? AnsiToOemText(text) : text);
    return Result::Ok;
}

}  // namespace

Result SetProperty(ParameterBlock block) {
    const hooks::PropertyVerdict verdict = hooks::EditorPropertyChanged(block);
    if (verdict == hooks::PropertyVerdict::AppliedByEditor) return Result::Ok;
    const Result result = ApplyRequest(ReadRequest(block));
    if (verdict == hooks::PropertyVerdict::SetAndTell) hooks::EditorPropertySet();
    return result;
}

Result GetProperty(ParameterBlock block) {
    const Request request = ReadRequest(block);
    const Record stored = FindPropertyRecord(request.name.object, request.item);
    if (request.name.object != PropertyObject::PanelRecord || !stored) return ReadValue(request, stored);

    const Result result = ReadValue(request, hooks::EditorObjectCopies(stored));
    hooks::ReleaseEditorObjectCopies();
    return result;
}

Result OnSetProperty(ParameterBlock block) {
    return kBuildTraits.takesLocalPropertyBlock ? SetLocalProperty(block) : SetProperty(block);
}

}  // namespace runtime
