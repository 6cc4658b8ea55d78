#include "runtime/core/converse/conversation_state.h"

#include <utility>

#include "runtime/core/records/current.h"

namespace runtime {
namespace {

struct SharedState {
    PendingInput pending;
    MouseState mouse;
    ConversationState conversation;
} state;

int DivideRoundingDown(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

PendingInput& Pending() {
    return state.pending;
}

KeyCode TakePendingEvent() {
    PendingInput& pending = state.pending;
    if (pending.key != event::kRepeatScroll) {
        if (pending.windowSwitch != 0) return event::kWindowSwitched;
        if (pending.fieldClick != 0) {
            return std::exchange(pending.clickScrolled, false) ? event::kScroll : event::kMouseClick;
        }
    }
    return std::exchange(pending.key, key::kNone);
}

MouseState& Mouse() {
    return state.mouse;
}

Cell MouseCell() {
    const Window window = CurrentWindow();
    return {DivideRoundingDown(state.mouse.y, window.cellHeight()),
            DivideRoundingDown(state.mouse.x, window.cellWidth())};
}

bool IsMouseCapturedHere() {
    return state.mouse.captureMode != CaptureMode::None && state.mouse.captureWindow == CurrentWindow();
}

ConversationState& Conversation() {
    return state.conversation;
}

void TakePendingClick() {
    state.conversation.clickedField = std::exchange(state.pending.fieldClick, 0);
    state.conversation.clickCancels = std::exchange(state.pending.clickCancels, false);
}

bool IsInFieldMode() {
    return CurrentField() && CurrentWindow().definition().noFieldMode == 0;
}

void ResetConversationState() {
    state = {};
}

}  // namespace runtime
