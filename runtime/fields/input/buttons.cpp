#include "runtime/fields/input/buttons.h"

#include "runtime/core/converse/accelerators.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/items/group_input.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/focus_marks.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

/// The latest key as a mnemonic: a capital letter or a digit. Nothing for any other key.
std::optional<KeyCode> TypedMnemonic() {
    const KeyCode key = common::UpperCaseChar(BoundRecord().key);
    if ((key >= 'A' && key <= 'Z') || common::IsDigit(key)) return key;
    return std::nullopt;
}

/// What the key of the button with that mnemonic means. The button becomes the next field.
std::optional<Action> MatchButtonMnemonic() {
    std::optional<KeyCode> key = TypedMnemonic();
    if (!key || MatchFieldAccelerator(*key) != AcceleratorMatch::Matched) return std::nullopt;
    BoundRecord().next.id = Pending().eventId;
    return ActionOf(*key);
}

/// A key that presses the button stands for the button's own key.
Action NextButtonAction(Field field) {
    const KeyCode key = NextEvent();
    const bool presses = key == key::kEnter || (key == key::kSpace && field.is(ControlType::Image));
    return ActionOf(presses && field.layout().helpKey != key::kNone ? field.layout().helpKey : key);
}

Action WaitAtButton(Field field) {
    while (true) {
        const Action action = NextButtonAction(field);
        if (action.endsField()) return action;
        if (action.has(ActionFlag::Internal)) {
            if (GroupOf(field)) return action;
        } else if (field.attributes().mnemonic != 0) {
            if (const std::optional<Action> chosen = MatchButtonMnemonic()) return *chosen;
        }
    }
}

Action InputButton(Field field) {
    const Action action = WaitAtButton(field);
    return action.has(ActionFlag::Return) ? action : ApplyProgramControl(field, action, false);
}

/// The button that has the focus borrows the default button's look.
void ShowAsFocusedButton(Field field, bool on) {
    const bool isDefault = field.panel().geometry().defaultPushButton == field.id();
    if (isDefault || on) ShowDefaultButton(field.panel(), isDefault && on);
    if (!isDefault) display::SetDefaultButtonStyle(field, on);
}

bool IsOneOfAChoice(Field field) {
    const GroupSelectType type = GroupOf(field).attributes().selectType;
    return type == GroupSelectType::AutoSelect || type == GroupSelectType::SingleSelect;
}

void Toggle(Field field) {
    const bool selected = GetFieldSelection(field) == 0;
    SetFieldSelection(field, selected);
    display::SetFieldCheckState(field, selected);
}

/// True when the mnemonic is that of a member of the field's group, to which `action` then leads.
bool FollowMnemonic(Field field, Action& action) {
    const std::optional<KeyCode> key = TypedMnemonic();
    if (!key) return false;
    if (const Group group = GroupOf(field)) return MatchGroupAccelerator(group, *key, action);
    if (*key == field.attributes().mnemonic) Pending().key = event::kSelectionChanged;
    return false;
}

Action WaitAtCheckRadio(Field field, bool& modified) {
    while (true) {
        Action action = NextAction();
        if (action.is(ActionCode::SelectionChanged) && IsOneOfAChoice(field)) {
            // The group does the selecting, since it must clear the other members.
            modified |= GetFieldSelection(field) == 0;
            return action;
        }
        if (action.is(ActionCode::SelectionChanged)) {
            modified = true;
            Toggle(field);
        } else if (action.has(ActionFlag::Internal) && GroupOf(field)) {
            return action;
        }
        if (action.endsField() || FollowMnemonic(field, action)) return action;
    }
}

}  // namespace

Action InputPushButton(Field field) {
    ShowAsFocusedButton(field, true);
    display::FocusFieldControl(field);
    const Action action = InputButton(field);
    display::NotifyCustomControl(field);

    // A program that polls comes straight back, and the button would flicker.
    if (BoundRecord().key != event::kTimeout) ShowAsFocusedButton(field, false);
    return action;
}

Action InputImageField(Field field) {
    const bool isCustom = field.attributes().dataType == DataType::CustomControl;
    const bool hasControl = field.takesFocusOnControl();
    hasControl ? display::FocusFieldControl(field) : display::FocusPanelWindow();
    if (!isCustom) display::ToggleFieldFocusFrame(field);

    const Action action = InputButton(field);

    if (!isCustom) display::ToggleFieldFocusFrame(field);
    if (hasControl) display::NotifyCustomControl(field);
    return action;
}

Action InputCheckRadio(Field field) {
    const bool needsFrame = field.text(FieldText::Caption).empty();
    display::FocusFieldControl(field);
    if (needsFrame) display::ShowControlFocusFrame(field);

    bool modified = false;
    const Action action = WaitAtCheckRadio(field, modified);

    display::NotifyCustomControl(field);
    if (needsFrame) display::HideControlFocusFrame(field);
    return ApplyProgramControl(field, action, modified);
}

void ShowDefaultButton(Panel panel, bool on) {
    const Field button(panel, panel.geometry().defaultPushButton);
    if (!button.is(ControlType::PushButton) || button.attributes().dataType != DataType::DefaultPushButton)
        return;
    if (button.state().has(FieldState::Selected) == on) return;
    button.state().set(FieldState::Selected, on);
    display::SetDefaultButtonStyle(button, on);
}

}  // namespace runtime
