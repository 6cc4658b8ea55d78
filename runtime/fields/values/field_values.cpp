#include "runtime/fields/values/field_values.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

constexpr char kToday = 't';

bool TakesInitialValueFromTable(Field field) {
    return TableOf(field) && !field.isScrollBar() &&
           !field.is(ControlType::Image, ControlType::ComboBox, ControlType::PushButton);
}

/// An image without an item length is always that of its definition.
common::Bytes ValueBytesOf(Field field) {
    if (field.is(ControlType::Image) && field.layout().itemLength == 0) return {};
    return ProgramValueOf(field);
}

/// What follows a combo box's first item is the list that the program supplies.
common::Bytes WritableBytesOf(Field field) {
    const common::Bytes bytes = ValueBytesOf(field);
    return field.is(ControlType::ComboBox) ? common::Slice(bytes, 0, FieldDisplayLength(field)) : bytes;
}

std::optional<std::string> KeptValueOf(Field field) {
    if (field.is(ControlType::ListBox)) return std::nullopt;
    std::optional<std::string> kept = FindValueEntry(field);
    if (kept && field.is(ControlType::ComboBox)) kept = Fitted(*kept, FieldDisplayLength(field));
    return kept;
}

std::string WithoutImageHead(Field field, std::string text) {
    const bool hasHead =
        field.is(ControlType::Image) && field.layout().itemLength != 0 && text.size() > kImageValueHead;
    if (hasHead) text.erase(0, kImageValueHead);
    return text;
}

std::string InitialValueOf(Field field) {
    return WithoutImageHead(field, GetDefaultValueText(field));
}

/// The text that a program which keeps its values as they are shown gets for a de-edited one.
std::string AsShown(FieldFormat format, std::string_view value) {
    format.programKeepsText = false;
    return FormatForDisplay(format, value, ValueForm::Program);
}

void InitialiseProgramValue(Field field) {
    const FieldFormat format = FormatOf(field);
    const std::optional<std::string> kept = AreValuesKept(field) ? std::nullopt : KeptValueOf(field);
    const bool startsAtZero = format.holdsDigits() && !format.programKeepsText && !format.emptyStaysBlank;
    const common::Bytes bytes = WritableBytesOf(field);

    std::string value = kept ? *kept : ToProgramForm(format, InitialValueOf(field));
    value = Fitted(value, bytes.size(), startsAtZero ? '0' : ' ');
    // A kept value is in the shown form already.
    WriteProgramText(bytes, format.programKeepsText && !kept ? AsShown(format, value) : value);
}

std::string ReadProgramValue(Field field) {
    if (IsEmptyValue(ValueBytesOf(field)) && !field.is(ControlType::ListBox)) InitialiseProgramValue(field);
    std::string value = OemToAnsiText(common::AsText(ValueBytesOf(field)));
    if (AreValuesKept(field) && (field.isEntry() || field.is(ControlType::ComboBox)))
        SetValueEntry(field, value);
    return value;
}

}  // namespace

FieldFormat FormatOf(Field field) {
    return DescribeFormat(field.layout(), field.attributes(), field.text(FieldText::Format),
                          field.panel().properties(), National(), ProgramSignForm());
}

FieldValue GetFieldValueText(Field field) {
    if (!ValueBytesOf(field).empty()) return {ReadProgramValue(field), ValueSource::CallerArea};
    if (std::optional<std::string> kept = KeptValueOf(field))
        return {std::move(*kept), ValueSource::ValueEntry};
    return {InitialValueOf(field), ValueSource::Definition};
}

std::string GetDefaultValueText(Field field) {
    const FieldFormat format = FormatOf(field);
    const std::string_view own = field.text(FieldText::Value);
    if (format.isDate() && own.starts_with(kToday)) return DateInFieldFormat(format, FormatTodayDate());
    if (!TakesInitialValueFromTable(field)) return std::string(TrimmedValue(format, own));

    // The table's values are all of one length, and a number must not take its filling for a negative zero.
    const std::string_view ofRow = GetRepeatInitialValue(field);
    return std::string(format.isNumeric() ? TrimmedValue(format, ofRow) : ofRow);
}

std::string FormatForDisplay(Field field) {
    return FormatForDisplay(field, FormatOf(field));
}

std::string FormatForDisplay(Field field, const FieldFormat& format) {
    const FieldValue value = GetFieldValueText(field);
    NormalizeSeparateSign(format, common::AsChars(ValueBytesOf(field)));
    return FormatForDisplay(format, value.text, value.form());
}

void StoreInputValue(Field field, std::string_view text) {
    StoreFieldValue(field, DeEditInput(FormatOf(field), text, ValueForm::Program).value);
}

void StoreFieldValue(Field field, std::string_view value) {
    const common::Bytes bytes = WritableBytesOf(field);
    WriteProgramText(bytes, Fitted(value, bytes.size(), '\0'));
    const bool isHeldWhole = !bytes.empty() && value.size() <= ValueBytesOf(field).size();
    if (!isHeldWhole || AreValuesKept(field) || FindValueEntry(field)) SetValueEntry(field, value);
}

std::string FormatFieldValue(Field field) {
    return FormatFieldValue(field, FormatOf(field));
}

std::string FormatFieldValue(Field field, const FieldFormat& format) {
    if (!format.programKeepsText) return FormatForDisplay(field, format);
    const FieldValue value = GetFieldValueText(field);
    if (!value.isProgramValue()) return FormatForDisplay(field, format);

    std::string shown = AsShown(format, common::UpToNul(value.text));
    StoreFieldValue(field, Fitted(shown, std::max(shown.size(), WritableBytesOf(field).size())));
    return shown;
}

ColorNumber GetFieldColor(Field field) {
    ColorNumber color = AreCallerAreasWithdrawn(field) ? KeptColorOf(field) : 0;
    if (const std::optional<ColorNumber> given = ProgramColorOf(field)) {
        color = *given;
        if (AreValuesKept(field)) KeepColor(field, color);
    }
    return color != 0 ? color : field.attributes().color;
}

}  // namespace runtime
