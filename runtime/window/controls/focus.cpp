#include "runtime/window/controls/focus.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/drawing/pointer.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/input/converse_wait.h"

namespace runtime::display {
namespace {

struct FocusState {
    bool moving = false;
} state;

/// Forgets the click that has led here. False when one that came with a window switch is yet to be followed,
/// or one made in the window switched to before its conversation began.
bool SettlePendingClick() {
    const Window switchedTo = std::exchange(Conversation().switchedTo, {});
    const bool switched = std::exchange(Pending().windowSwitch, 0) != 0;
    if (switched || (switchedTo && switchedTo == CurrentWindow())) return Pending().fieldClick == 0;
    Pending().fieldClick = 0;
    return true;
}

/// Moving the focus would close it.
bool HasOpenList(Field field) {
    return field.is(ControlType::ComboBox) && field.attributes().protection != Protection::Protected &&
           SendTo(field, CB_GETDROPPEDSTATE);
}

void MoveFocusTo(HWND control) {
    state.moving = true;
    ::SetFocus(control);
    state.moving = false;
}

void ShowChildWindowActive() {
    if (CurrentWindow().state().parentId != 0 && !HasActiveChildCaption())
        SetChildCaptionsActive(CurrentWindowHandle());
}

}  // namespace

void FocusFieldControl(Field field) {
    const HWND control = HandleOf(field);
    if (!SettlePendingClick() || control == nullptr) return;

    if (!field.attributes().flags.has(FieldFlag::NoBringWindowToTop)) ::BringWindowToTop(control);
    EndRestartedTabWalk();
    const bool hasFocus = ::GetFocus() == control && !IsTabControlInWalk();
    if (!WaitLeavesFocusAlone() && !hasFocus && !HasOpenList(field) && !CheckTabFocus()) MoveFocusTo(control);
    ShowChildWindowActive();
}

void FocusPanelWindow() {
    const HWND window = CurrentWindowHandle();
    if (!SettlePendingClick() || window == nullptr) return;

    EndRestartedTabWalk();
    if (!WaitLeavesFocusAlone()) {
        if (!CheckTabFocus()) ::SetFocus(window);
        ResetMouseCursor();
    }
    ShowChildWindowActive();
}

bool IsRuntimeMovingFocus() {
    return state.moving;
}

void CloseComboDropDown() {
    if (IsInFieldMode() && CurrentField().is(ControlType::ComboBox))
        SendTo(CurrentField(), CB_SHOWDROPDOWN, FALSE);
}

}  // namespace runtime::display
