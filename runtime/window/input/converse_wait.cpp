#include "runtime/window/input/converse_wait.h"

#include "common/owner.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/frames/showing.h"
#include "runtime/window/input/message_step.h"
#include "runtime/window/input/type_ahead.h"
#include "runtime/window/input/window_switch.h"

namespace runtime::display {
namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kMillisecondsPerSecond = 1000;
constexpr std::int16_t kTimeoutValue = 1;

void KillConverseTimer(HWND window) {
    ::KillTimer(window, kTimerId);
}

struct WaitState {
    common::Owner<HWND, common::Calls<KillConverseTimer>> timer;
} state;

WaitMode FocusingModeOf(WaitMode mode) {
    switch (mode) {
        case WaitMode::ForInputUnfocused: return WaitMode::ForInput;
        case WaitMode::PollUnfocused: return WaitMode::Poll;
        case WaitMode::TimeoutPerWaitUnfocused: return WaitMode::TimeoutPerWait;
        case WaitMode::RunningTimeoutUnfocused: return WaitMode::RunningTimeout;
        default: return mode;
    }
}

/// A timer that runs already keeps its beat.
void SetConverseTimer(UINT seconds) {
    const HWND window = CurrentWindowHandle();
    if (seconds == 0) {
        state.timer.reset();
    } else if (!state.timer && window != nullptr) {
        ::SetTimer(window, kTimerId, seconds * kMillisecondsPerSecond, nullptr);
        state.timer = decltype(state.timer)(window);
    }
}

void ReportTimeout() {
    Pending().key = event::kTimeout;
    Pending().eventValue = kTimeoutValue;
}

/// Where the field's own input puts the focus: a custom control, such as a tree, keeps the keys that it was
/// clicked for, rather than have the first of them taken by its panel window.
void FocusCurrentField() {
    const Field field = CurrentField();
    if (IsInFieldMode() && field.takesFocusOnControl() && field.state().has(FieldState::Displayed)) {
        FocusFieldControl(field);
    } else {
        FocusPanelWindow();
    }
}

/// The user has turned to a window, and the conversation has not followed.
void ReturnFromSwitchTarget(bool leaveFocusAlone) {
    if (SwitchTarget() != CurrentWindowHandle()) RaiseWindow(CurrentWindow());
    if (!leaveFocusAlone) FocusCurrentField();
    SetSwitchTarget(nullptr);
}

/// Counts the passes in which a polling wait has found nothing.
class Poll {
public:
    void restart() { idlePasses_ = 0; }

    void countIdlePass() {
        if (!Mouse().isHeld() && ::GetCapture() != nullptr) return restart();  // A control is being operated.
        if (Mouse().isHeld() || idlePasses_++ > IdlePassLimit()) ReportTimeout();
    }

private:
    int idlePasses_ = 0;
};

void WaitForPendingInput(bool polls, bool leaveFocusAlone) {
    const FieldContext context = SaveFieldContext();
    Poll poll;
    for (PopTypeAheadKey(); !Pending().any(); PopTypeAheadKey()) {
        if (SwitchTarget() != nullptr) ReturnFromSwitchTarget(leaveFocusAlone);

        // Looking for a message also handles those that other threads have sent, which may be the input.
        if (PumpMessage(context) || Pending().any() || SwitchTarget() != nullptr) {
            poll.restart();
        } else if (IsCaretSuspended()) {
            CreateFieldCaret(context.window);
        } else if (polls) {
            poll.countIdlePass();
        } else {
            ::WaitMessage();
        }
    }
}

}  // namespace

bool WaitLeavesFocusAlone() {
    return FocusingModeOf(BoundControl().wait) != BoundControl().wait;
}

void OnPanelTimer(HWND window) {
    if (window == state.timer.get()) ReportTimeout();
}

void StopTimerOf(HWND window) {
    if (window == state.timer.get()) state.timer.reset();
}

KeyCode ConverseWait() {
    const bool leaveFocusAlone = WaitLeavesFocusAlone();
    const WaitMode mode = FocusingModeOf(BoundControl().wait);
    BoundControl().wait = mode;

    if (mode == WaitMode::TimeoutPerWait || mode == WaitMode::RunningTimeout) {
        SetConverseTimer(BoundControl().timeoutSeconds);
    }
    WaitForPendingInput(mode == WaitMode::Poll, leaveFocusAlone);
    if (mode == WaitMode::TimeoutPerWait) state.timer.reset();
    return TakePendingEvent();
}

}  // namespace runtime::display
