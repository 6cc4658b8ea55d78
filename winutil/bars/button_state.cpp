#include "winutil/bars/button_state.h"

namespace winutil {

using enum ButtonState;

ButtonState ButtonStates::paint() {
    if (next_ == Pressed && current_ != Pressed) {
        wasChecked_ = isToggle_ && (current_ == Checked || current_ == LeftWhileChecked);
    }
    if (next_ != None) current_ = next_;
    next_ = None;
    return current_;
}

bool ButtonStates::set(ButtonState state) {
    // Even the current state is taken, so that it overrules a change that is not painted yet.
    next_ = state;
    return state != current_;
}

bool ButtonStates::press() {
    return changeIf(current_ == Up || (isToggle_ && current_ == Checked), Pressed);
}

bool ButtonStates::release() {
    return changeIf(current_ == Pressed, checksOnRelease() ? Checked : Up);
}

bool ButtonStates::cancel() {
    return changeIf(current_ == Pressed, wasChecked_ ? Checked : Up);
}

bool ButtonStates::cursorLeft() {
    return changeIf(current_ == Pressed, wasChecked_ ? LeftWhileChecked : LeftWhileUp);
}

bool ButtonStates::cursorReturned() {
    return changeIf(isLeft(), Pressed);
}

void ButtonStates::releasedElsewhere() {
    if (isLeft()) current_ = current_ == LeftWhileChecked ? Checked : Up;
}

bool ButtonStates::changeIf(bool condition, ButtonState next) {
    if (condition) next_ = next;
    return condition;
}

bool ButtonStates::isLeft() const {
    return current_ == LeftWhileUp || (isToggle_ && current_ == LeftWhileChecked);
}

}  // namespace winutil
