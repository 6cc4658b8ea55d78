/*
 * Turns a user's act on a window into pending conversation state. An InputWindow first settles
 * whether the act counts, and its methods then record the switch and the clicked field.
 */
#include "runtime/window/input/field_choice.h"

#include "runtime/core/converse/classify_key.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/window/input/window_switch.h"

namespace runtime::display {
namespace {

bool LeavesWithoutInput(Field button, Field left) {
    const KeyCode key = button.layout().helpKey;
    if (!button.isButton() || key == key::kNone) return false;

    const PanelGeometry& geometry = button.panel().geometry();
    // The key of the field that is left counts only in field mode, and not when that field is
    // itself a push button.
    const bool asksForHelp =
        IsInFieldMode() && !left.is(ControlType::PushButton) && key == left.layout().helpKey;
    return asksForHelp || key == geometry.helpKey || key == geometry.overrideKey ||
           PanelKeyFlags(key).has(ActionFlag::Cancel);
}

}  // namespace

// Members initialise in the order of their declaration, and this order matters: isOther_ and
// inputField_ must be read before context_ can make another window current.
InputWindow::InputWindow(HWND handle, Entry entry)
    : handle_(handle),
      isOther_(handle != CurrentWindowHandle()),
      inputField_(isOther_ ? Field() : CurrentField()),
      context_(isOther_ && (entry == Entry::Always || CanSwitchToWindow(handle)) ? WindowOf(handle)
                                                                                 : Window()) {}

void InputWindow::markSwitch() const {
    if (isOther_) MarkWindowSwitch(handle_);
}

void InputWindow::chooseField(Field field) const {
    Pending().fieldClick = field.id();
    Pending().clickCancels = !isOther_ && LeavesWithoutInput(field, inputField_);
}

bool ReportButtonValue(Field button) {
    if (button.layout().helpKey == key::kNone) return false;
    Pending().key = event::kButtonValue;
    Pending().eventId = button.id();
    Pending().eventValue = button.layout().helpKey;
    return true;
}

}  // namespace runtime::display
