#include "runtime/fields/drawing/field_drawing.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/drawing/special_lists.h"
#include "runtime/fields/drawing/text_field.h"
#include "runtime/fields/editing/pending_edit.h"
#include "runtime/fields/input/combo_boxes.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/input/scroll_bars.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/selections.h"

namespace runtime {
namespace {

bool IsDisplayed(Field field) {
    return field.state().has(FieldState::Displayed);
}

display::ControlState FinishControl(Field field) {
    const display::ControlState state = UpdateControlState(field).state;
    if (!IsDisplayed(field)) display::RefreshEditControl(field);
    return state;
}

void DrawEditField(Field field, std::string_view text) {
    DrawControlFrame(field);
    if (!IsEditPending(field) || IsShowingRepeatRows()) display::SetFieldControlText(field, text);
    FinishControl(field);
}

void DrawPushButtonField(Field field) {
    if (FinishControl(field) != display::ControlState::Normal) NoteGreyedButton(field);
    if (field.attributes().dataType == DataType::DefaultPushButton) {
        field.panel().geometry().defaultPushButton = field.id();
    }
}

bool StartsSelected(Field field) {
    const std::string on = OnOffValueOf(field, true);
    const std::string_view initial = field.text(FieldText::Value);
    return !on.empty() && !initial.empty() && Fitted(initial, on.size()) == on;
}

void DrawCheckRadioField(Field field) {
    if (!IsDisplayed(field) && StartsSelected(field)) KeepSelection(field, 1);
    const int before = GetFieldSelection(field);
    const int now = ReadSelectedItem(field, before);
    // The caller's areas are left alone, since radio buttons share a value that now belongs to another.
    KeepSelection(field, now);
    if (!IsDisplayed(field) || now != before || TableOf(field) || IsShowingRepeatRows()) {
        display::SetFieldCheckState(field, now != 0);
    }
    if (display::IsPaintingOnDevice()) display::DrawCheckRadioOnDevice(field, now != 0);
    FinishControl(field);
}

void DrawListSelection(Field field, std::string_view items) {
    const int before = GetFieldSelection(field);
    const int now = ReadSelectedItem(field, before);
    if (now != before) {
        SetFieldSelection(field, false, before);
        SetFieldSelection(field, true, now);
    }
    if (!IsDisplayed(field) || now != before) display::SelectListItem(field, ListItemAt(field, items, now));
}

void DrawListField(Field field, std::string_view items) {
    DrawControlFrame(field);
    if (const ListSource source = ListSourceOf(field); source != ListSource::Items) {
        DrawSpecialList(field, source);
    } else {
        DrawListSelection(field, items);
    }
    FinishControl(field);
}

}  // namespace

void DrawFieldByType(Field field, std::string_view text, const FieldDrawing& drawing) {
    switch (field.controlType()) {
        case ControlType::Drawn: return DrawTextField(field, text, drawing);
        case ControlType::Edit: return DrawEditField(field, text);
        case ControlType::PushButton: return DrawPushButtonField(field);
        case ControlType::RadioButton:
        case ControlType::CheckBox: return DrawCheckRadioField(field);
        case ControlType::ListBox: return DrawListField(field, text);
        case ControlType::ComboBox: return DisplayComboField(field, text);
        case ControlType::Image: return DisplayImageField(field, text);
        case ControlType::VerticalScrollBar:
        case ControlType::HorizontalScrollBar: return DisplayScrollBarField(field);
    }
}

bool NeedsFullDrawing(Field field) {
    return field.panel().properties().redrawInFull || !IsDisplayed(field);
}

void DrawControlFrame(Field field) {
    const BorderType border = field.attributes().border;
    if (!NeedsFullDrawing(field) || (border != BorderType::Old3D && border != BorderType::Thin3D)) return;
    const BorderType style = border == BorderType::Old3D ? BorderType::FieldOld3D : BorderType::FieldThin3D;
    display::DrawItemBorder(field, AreaInWindow(field), style, 0);
}

std::string MaskedIfSecure(Field field, std::string_view text) {
    std::string shown(text);
    if (IsSecure(field))
        std::ranges::replace_if(
            shown, [](char character) { return character != ' '; }, '*');
    return shown;
}

}  // namespace runtime
