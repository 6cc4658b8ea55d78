#include "runtime/window/drawing/control_colors.h"

#include "runtime/core/seams/display/focus_marks.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/drawing/strokes.h"

namespace runtime::display {
namespace {

struct {
    Field activeField;
} state;

/// Each panel of a window counts its ids from 1. A control that is still being made is the current one's.
Field FieldOf(HWND control, FieldId id) {
    for (const Panel panel : PanelsOf(CurrentWindow())) {
        if (const Field field{panel, id}; HandleOf(field) == control) return field;
    }
    return {CurrentPanel(), id};
}

ColorNumber OwnColorOf(Field field) {
    const ColorNumber focusColor =
        field == state.activeField ? GetFocusColor(field.attributes().focusColor) : 0;
    return focusColor != 0 ? focusColor : GetFieldColor(field);
}

bool TakesPanelColor(Field field) {
    if (field.is(ControlType::ComboBox)) return field.attributes().protection != Protection::Protected;
    return field.is(ControlType::PushButton, ControlType::RadioButton, ControlType::CheckBox);
}

void KeepDisplayOnlyListAtTop(Field field, HWND control) {
    if (!field.is(ControlType::ListBox) || field.attributes().protection != Protection::DisplayOnly) return;
    if (::SendMessageA(control, LB_GETTOPINDEX, 0, 0) != 0) ::PostMessageA(control, LB_SETTOPINDEX, 0, 0);
}

}  // namespace

void MarkActiveFieldControl(Field field) {
    state.activeField = field;
}

HBRUSH OnCtlColor(HDC context, HWND control) {
    const int controlId = ::GetDlgCtrlID(control);
    if (controlId <= kColoredControlIds) return nullptr;
    const WindowContext window(::GetParent(control));
    const Field field = window ? FieldOf(control, controlId - kColoredControlIds) : Field();
    if (!field) return nullptr;
    SelectPanel(field.panel());

    const ColorNumber own = OwnColorOf(field);
    if (own == 0 && !TakesPanelColor(field)) return nullptr;
    const ColorNumber color = ResolveWindowColor(ResolveItemColor(own));
    SetTextColors(context, color);
    KeepDisplayOnlyListAtTop(field, control);
    return GetColorBrush(color, ColorPart::Background);
}

}  // namespace runtime::display
