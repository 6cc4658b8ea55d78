#include "runtime/fields/drawing/field_text_calls.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/items/definitions.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/drawing/highlight.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_definition_calls.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/fields/values/selections.h"

namespace runtime {
namespace {

/// In place of a protection: the image is to be read from its file again.
constexpr auto kReloadImage = static_cast<Protection>('r');

FieldAttributes AttributesOf(Record block) {
    return common::Load<FieldAttributes>(block.part(Part::Letters));
}

int OccurrenceAskedBy(Record block) {
    return std::max<int>(NumbersOf<FieldHead>(block).occurrence, 1);
}

/// Makes the field that shows the block's occurrence current. Nothing when there is none on the screen.
Field SelectFieldOccurrence(Record block) {
    const Field field = FieldShowingOccurrence(FieldNamedBy(CurrentPanel(), block), OccurrenceAskedBy(block));
    return field && SelectField(field.id()) ? field : Field();
}

bool IsMultipleSelection(Field field) {
    const Usage usage = field.attributes().usage;
    return field.is(ControlType::ListBox) &&
           (usage == Usage::MultipleSorted || usage == Usage::MultipleUnsorted);
}

void ReloadImage(Field field) {
    if (field.attributes().dataType >= DataType::CustomControl) return;
    const std::string value = GetFieldValueText(field).text;
    display::UnloadImageByName(SubText(value, field.layout().itemLength == 0 ? kImageValueHead : 0));
    if (field.head().controlHandle != 0) return display::RepaintFieldControl(field);
    field.state().clear(FieldState::Displayed);
    PaintImageField(field);
}

/// Low values followed by high values select all items, and the other way round none.
void SelectListedItems(Field field, std::string_view items) {
    const std::string marks = Fitted(items, 1) + Fitted(ListItemAt(field, items, 2), 1);
    if (marks == std::string{'\0', '\xFF'}) return display::SelectAllListItems(field);
    display::SetListMultiSelection(field, marks == std::string{'\xFF', '\0'} ? "" : OemToAnsiText(items));
}

void ShowFieldWithImage(Field field) {
    DisplayFieldValue(field);
    if (field.is(ControlType::Image)) PaintImageField(field);
}

/// As near the top as the table's end allows.
void ScrollIntoView(RepeatGroup group, int occurrence) {
    RepeatLayout& layout = group.layout();
    const int rowStart = occurrence - 1 - (occurrence - 1) % std::max<int>(layout.columns, 1);
    layout.top = static_cast<std::int16_t>(std::min(rowStart, layout.highestTop()));
    SyncRepeatGroupDisplay(group);
}

/// The program's own bytes are handed back as they are, since a translation there and back may change them.
std::string ReadValueText(Field field) {
    const FieldValue value = GetFieldValueText(field);
    if (value.source == ValueSource::CallerArea) return std::string(common::AsText(ProgramValueOf(field)));
    return AnsiToOemText(SubText(value.text, 0, common::AsLength(field.layout().programLength)));
}

/// In the program's character set.
std::string ReadFieldText(Field field, std::size_t room) {
    if (IsMultipleSelection(field)) {
        const std::size_t wholeItems = room - room % std::max<std::size_t>(FieldDisplayLength(field), 1);
        return AnsiToOemText(display::GetListMultiSelection(field).substr(0, wholeItems));
    }
    if (field.is(ControlType::ListBox)) return AnsiToOemText(display::GetListSelection(field));
    if (field.is(ControlType::Edit) && IsScrollingEntry(field))
        return AnsiToOemText(display::GetControlText(field));
    if (field.isEntry() || field.is(ControlType::ComboBox)) return ReadValueText(field);
    if (field.is(ControlType::CheckBox, ControlType::RadioButton)) {
        return AnsiToOemText(OnOffValueOf(field, GetFieldSelection(field) != 0));
    }
    return {};
}

}  // namespace

Result OnDisplayField(ParameterBlock parameters) {
    const Record block(parameters);
    const Field field = SelectFieldOccurrence(block);
    if (!field) return Result::Failed;
    const FieldAttributes given = AttributesOf(block);
    if (field.is(ControlType::Image) && given.protection == kReloadImage) {
        ReloadImage(field);
        return Result::Ok;
    }
    const common::Bytes value = TextPlaceOf(block, FieldText::Value);
    const bool hasValue = value.size() >= common::AsLength(field.layout().programLength);
    const bool usesValueArea = field.panel().runtime().valueArea.start && !AreCallerAreasWithdrawn(field);
    std::optional<StandInAreas> standIn;
    if (hasValue && !usesValueArea)
        standIn.emplace(field, value, given.color, static_cast<char>(given.protection));

    ShowFieldWithImage(field);
    if (hasValue && IsMultipleSelection(field)) SelectListedItems(field, common::AsText(value));
    return Result::Ok;
}

Result OnHighlightFieldText(ParameterBlock parameters) {
    const Record block(parameters);
    const RepeatGroup group = TableOf(FieldNamedBy(CurrentPanel(), block));
    if (group && !SelectFieldOccurrence(block)) ScrollIntoView(group, OccurrenceAskedBy(block));
    const Field field = SelectFieldOccurrence(block);
    if (!field) return Result::Failed;

    const auto numbers = NumbersOf<FieldLayout>(block);
    const auto start = static_cast<std::int16_t>(numbers.head.programOffset);
    if (start < 0) {
        RedrawHighlight(field.panel());
    } else {
        HighlightFieldText(field, {start, numbers.programLength, AttributesOf(block).color});
    }
    return Result::Ok;
}

Result OnReadFieldText(ParameterBlock parameters) {
    const Record block(parameters);
    const Field field = SelectFieldOccurrence(block);
    if (!field) return Result::Failed;
    const common::Bytes place = TextPlaceOf(block, FieldText::Value);
    const std::string text = ReadFieldText(field, place.size());
    common::CopyPadded(common::AsChars(place), text);
    block.setExtraWord(static_cast<std::size_t>(FieldText::Value), std::min(text.size(), place.size()));
    return Result::Ok;
}

}  // namespace runtime
