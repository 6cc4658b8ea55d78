#include "runtime/fields/drawing/field_display.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/drawing/field_drawing.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_rules.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/fields/values/selections.h"

namespace runtime {
namespace {

/// A program hides an entry field that the runtime draws with high values.
bool IsSuppressed(Field field) {
    constexpr char kHighValue = '\xFF';
    if (!field.is(ControlType::Drawn)) return false;
    const common::Bytes value = ProgramValueOf(field);
    if (!value.empty()) return common::AsText(value).starts_with(kHighValue);
    return FindValueEntry(field).value_or("").starts_with(kHighValue);
}

std::string TextToShow(Field field) {
    if (field.is(ControlType::PushButton)) return std::string(field.text(FieldText::Value));
    if (field.is(ControlType::RadioButton, ControlType::CheckBox))
        return std::string(field.text(FieldText::Caption));
    if (field.is(ControlType::ListBox)) return ListItemsOf(field);
    if (field.is(ControlType::ComboBox, ControlType::Image) || IsScrollingEntry(field)) {
        return GetFieldValueText(field).text;
    }
    // A scroll bar has a position, which it reads and initialises in its own way.
    if (field.isScrollBar()) return {};
    return Fitted(FormatForDisplay(field), FieldDisplayLength(field));
}

void CreateFieldControlByKind(Field field, std::string_view text) {
    switch (field.controlType()) {
        case ControlType::Edit: return display::CreateEditControl(field);
        case ControlType::PushButton: return display::CreatePushButton(field, text);
        case ControlType::RadioButton:
        case ControlType::CheckBox: return display::CreateCheckRadioButton(field, text);
        case ControlType::ListBox: return display::CreateListControl(field, text);
        case ControlType::ComboBox: return display::CreateComboControl(field, ListItemsOf(field));
        case ControlType::VerticalScrollBar:
        case ControlType::HorizontalScrollBar: return display::CreateScrollBarControl(field);
        default: return;
    }
}

void Display(Field field, std::optional<ColorNumber> color, std::optional<display::TextMark> mark) {
    if (!field || IsBeingErased(field.attributes().dataType)) return;
    const FieldDrawing drawing{.firstShown = TableOf(field).layout().horizontalOffset,
                               .color = ResolveItemColor(color ? *color : GetFieldColor(field)),
                               .justify = EffectiveJustify(field),
                               .mark = mark};
    SelectItemFont(field.layout().fontId);
    // Fetched even if it is not drawn, since that also initialises and keeps the value.
    const std::string text = TextToShow(field);
    if (IsSuppressed(field) || field.panel().properties().extras.has(PanelExtra::NoDisplay)) return;

    if (!field.state().has(FieldState::Displayed)) CreateFieldControlByKind(field, text);
    DrawFieldByType(field, text, drawing);
    if (!field.is(ControlType::Image)) field.state().set(FieldState::Displayed);
    printer::vmt_PreviewFindField(field, MaskedIfSecure(field, text));
}

}  // namespace

void DisplayFieldValue(Field field, std::optional<display::TextMark> mark) {
    Display(field, std::nullopt, mark);
}

void DisplayFieldInColor(Field field, ColorNumber color) {
    Display(field, color, std::nullopt);
}

}  // namespace runtime
