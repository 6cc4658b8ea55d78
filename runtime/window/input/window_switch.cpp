/*
 * Remembers the window that the user turned to and tells whether the conversation may follow.
 * CanSwitchToWindow records the target but leaves the pending state alone; MarkWindowSwitch sets
 * both.
 */
#include "runtime/window/input/window_switch.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/store/windows/parent_window.h"
#include "runtime/window/base/system_windows.h"

namespace runtime::display {
namespace {

struct SwitchState {
    HWND target = nullptr;
} state;

}  // namespace

HWND SwitchTarget() {
    return state.target;
}

void SetSwitchTarget(HWND window) {
    state.target = window;
}

bool CanSwitchToWindow(HWND handle) {
    state.target = handle;
    const Window window = WindowOf(handle);
    if (!window || !HasConverseBinding() || BoundControl().switchReporting == SwitchReporting::Off)
        return false;

    const Window current = CurrentWindow();
    // Without returnsOnSwitch, the two windows must be linked by ChildOfParentWindow, in either
    // direction.
    return Conversation().returnsOnSwitch() || ChildOfParentWindow(current) == window ||
           (current && ChildOfParentWindow(window) == current);
}

void MarkWindowSwitch(HWND window) {
    state.target = window;
    Pending().windowSwitch = WindowOf(window).id();
}

}  // namespace runtime::display
