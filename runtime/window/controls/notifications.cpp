#include "runtime/window/controls/notifications.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/window/controls/combo_boxes.h"
#include "runtime/window/controls/edit_emulation.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/controls/focus.h"
#include "runtime/window/input/field_choice.h"
#include "runtime/window/input/window_switch.h"

namespace runtime::display {
namespace {

/// The numbers overlap between the kinds of control: a list box's change of selection is a combo box's too.
constexpr int kHeededNotifications[] = {BN_CLICKED,   LBN_SELCHANGE, LBN_DBLCLK,  CBN_SETFOCUS, LBN_SETFOCUS,
                                        CBN_DROPDOWN, CBN_CLOSEUP,   EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE};

/// Whether it says that the user has gone to the field.
bool IsArrival(Field field, int notification) {
    switch (field.controlType()) {
        case ControlType::PushButton:
        case ControlType::RadioButton:
        case ControlType::CheckBox: return true;
        case ControlType::ListBox: return notification == LBN_SETFOCUS;
        case ControlType::ComboBox: return notification == CBN_SETFOCUS;
        case ControlType::Edit: return notification == EN_SETFOCUS;
        case ControlType::Image:
            return notification == BN_CLICKED && field.attributes().dataType == DataType::CustomControl;
        default: return false;
    }
}

void TakeReport(Field field, int notification) {
    switch (field.controlType()) {
        case ControlType::PushButton:
            Pending().key = field.layout().helpKey != key::kNone ? field.layout().helpKey : key::kEnter;
            break;
        case ControlType::RadioButton:
        case ControlType::CheckBox:
            if (!IsRuntimeMovingFocus()) Pending().key = event::kSelectionChanged;
            break;
        case ControlType::ListBox:
            if (notification == LBN_SELCHANGE) Pending().key = event::kSelectionChanged;
            if (notification == LBN_DBLCLK) Pending().key = event::kDoubleClick;
            break;
        case ControlType::ComboBox:
            if (notification == CBN_SELCHANGE) Pending().key = event::kSelectionChanged;
            if (notification == CBN_CLOSEUP && Uses3DLibrary()) NoteClosedComboBox(HandleOf(field));
            break;
        case ControlType::Edit:
            if (notification == EN_UPDATE) OnEditUpdate(field);
            // The button may still be down when validation sends the focus back, and would go on selecting.
            if (notification == EN_KILLFOCUS) SendTo(field, WM_LBUTTONUP);
            break;
        default: break;
    }
}

void SendFocusBack(const InputWindow& window, Field field) {
    if (field.is(ControlType::ListBox)) ::PostMessageA(HandleOf(field), LB_SETCURSEL, kNoIndex, 0);
    if (window.inputField() && window.inputField() != field) {
        window.chooseField(window.inputField());
    } else {
        SetSwitchTarget(CurrentWindowHandle());
    }
}

/// The field is greyed or display-only. Such a push button can still tell the program of its key.
void RefuseReport(const InputWindow& window, Field field, int notification) {
    if (field.is(ControlType::PushButton)) {
        if (GetFieldDrawState(field) == Protection::DisplayOnly) ReportButtonValue(field);
    } else if (field.is(ControlType::ComboBox) && notification == CBN_DROPDOWN) {
        ::PostMessageA(HandleOf(field), CB_SHOWDROPDOWN, FALSE, 0);
    } else if (IsArrival(field, notification) && !field.is(ControlType::Image)) {
        SendFocusBack(window, field);
    }
}

void OnFieldReport(const InputWindow& window, Field field, int notification) {
    const Protection protection = GetFieldDrawState(field);
    if (protection == Protection::DisplayOnly || protection == Protection::Greyed) {
        return RefuseReport(window, field, notification);
    }
    TakeReport(field, notification);
    if (!IsArrival(field, notification)) return;

    const bool hasInputAlready = IsInFieldMode() && field == window.inputField();
    if (!hasInputAlready && Pending().key != event::kMenuSelected) window.chooseField(field);
    window.markSwitch();
}

}  // namespace

void OnControlCommand(HWND handle, int id, int notification) {
    if (std::ranges::count(kHeededNotifications, notification) == 0) return;
    const InputWindow window(handle);
    if (!window) return;

    if (id <= kFieldControlIds) {
        Pending().key = event::kMenuSelected;
        Pending().eventId = static_cast<std::int16_t>(id);
        window.markSwitch();
    } else if (const Field field{CurrentPanel(), FieldIdOfControl(id).value_or(0)}) {
        OnFieldReport(window, field, notification);
    }
}

}  // namespace runtime::display
