#include "runtime/fields/values/selections.h"

#include "runtime/core/base/code_page.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

constexpr std::uint8_t kSelected = 'y';
constexpr std::uint8_t kNotSelected = 'n';

/// What the program has said so far.
struct Choice {
    int selected = 0;
    int byDefault = 0;
};

void WriteSelectionByte(Field field, int item, bool selected) {
    const common::Bytes bytes = SelectionBytesOf(field);
    if (item >= 1 && common::Holds(bytes, item - 1, 1)) bytes[item - 1] = selected ? kSelected : kNotSelected;
}

Choice ReadSelectionBytes(Field field, int byDefault) {
    Choice choice{.byDefault = byDefault};
    int item = 0;
    for (std::uint8_t& byte : SelectionBytesOf(field)) {
        ++item;
        if (byte == kSelected) {
            choice.selected = item;
            continue;
        }
        if (byte == kNotSelected && item == byDefault) choice.byDefault = 0;
        byte = kNotSelected;
    }
    return choice;
}

/// The item whose text the program's value is to receive, or 0.
int ItemToWrite(Choice choice, common::ConstBytes value) {
    return choice.selected == 0 && IsEmptyValue(value) ? choice.byDefault : choice.selected;
}

Choice ReadListValue(Field field, Choice choice) {
    const common::Bytes value = common::Slice(ProgramValueOf(field), 0, FieldDisplayLength(field));
    if (const int item = ItemToWrite(choice, value)) {
        const std::string items = GetDefaultValueText(field);
        const std::string_view text = ListItemAt(field, items, item);
        if (!text.empty()) WriteProgramText(value, text);
        return choice;
    }
    if (IsEmptyValue(value)) return choice;
    return {.selected = FindListItem(field, OemToAnsiText(common::AsText(value)))};
}

bool HasOnOffValues(Field field) {
    return !field.is(ControlType::ListBox) && !field.text(FieldText::DiscreteValues).empty();
}

void WriteOnOffValue(Field field, bool selected) {
    if (HasOnOffValues(field)) WriteProgramText(ProgramValueOf(field), OnOffValueOf(field, selected));
}

Choice ReadOnOffValue(Field field, Choice choice) {
    const common::Bytes value = ProgramValueOf(field);
    if (value.empty() || !HasOnOffValues(field)) return choice;
    if (choice.selected != 0 || IsEmptyValue(value)) {
        WriteOnOffValue(field, ItemToWrite(choice, value) != 0);
        return choice;
    }
    return {.selected = OemToAnsiText(common::AsText(value)) == OnOffValueOf(field, true) ? 1 : 0};
}

}  // namespace

int ReadSelectedItem(Field field, int byDefault) {
    Choice choice = ReadSelectionBytes(field, byDefault);
    choice = field.is(ControlType::ListBox) ? ReadListValue(field, choice) : ReadOnOffValue(field, choice);
    if (choice.selected != 0) return choice.selected;
    WriteSelectionByte(field, choice.byDefault, true);
    return choice.byDefault;
}

void SetFieldSelection(Field field, bool selected, int item) {
    if (!field.is(ControlType::ListBox)) item = 1;
    KeepSelection(field, selected ? item : 0);
    WriteSelectionByte(field, item, selected);
    WriteOnOffValue(field, selected);
}

std::string OnOffValueOf(Field field, bool selected) {
    const std::size_t length = common::AsLength(field.layout().programLength);
    const std::string_view value = SubText(field.text(FieldText::DiscreteValues), selected ? 0 : length);
    return value.empty() ? "" : Fitted(value, length);
}

std::string ListItemsOf(Field field) {
    FieldValue value = GetFieldValueText(field);
    const bool isList = value.isProgramValue() && value.text.size() > FieldDisplayLength(field);
    return isList ? std::move(value.text) : GetDefaultValueText(field);
}

std::string_view ListItemAt(Field field, std::string_view items, int item) {
    const std::size_t length = FieldDisplayLength(field);
    return item >= 1 ? SubText(items, (item - 1) * length, length) : std::string_view();
}

int FindListItem(Field field, std::string_view text) {
    return FindItem(ListItemsOf(field), Fitted(text, FieldDisplayLength(field)));
}

}  // namespace runtime
