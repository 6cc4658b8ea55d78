// The states of a toolbar button, apart from any window.
#pragma once

#include <cstdint>

namespace winutil {

/// The numbers are those that `SetToolBarState` takes.
enum class ButtonState : std::int32_t {
    None = 0,
    Up = 1,
    Pressed = 2,
    Disabled = 3,
    Checked = 4,
    LeftWhileUp = 5,       ///< Pressed, and then the cursor left.
    LeftWhileChecked = 6,  ///< The same, of a toggle that was checked.
};

/// An event only chooses the next state, which becomes the current one when it is painted. Each
/// event answers whether the button needs that paint.
class ButtonStates {
public:
    explicit ButtonStates(bool isToggle) : isToggle_(isToggle) {}

    ButtonState current() const { return current_; }

    /// Whether releasing the pressed button makes it checked.
    bool checksOnRelease() const { return isToggle_ && !wasChecked_; }

    /// Makes the next state current, and answers it.
    ButtonState paint();

    bool set(ButtonState state);
    bool press();

    /// Completes a click, if the button is pressed.
    bool release();

    /// Takes a press back.
    bool cancel();

    bool cursorLeft();
    bool cursorReturned();

    /// Needs no paint: the button already looks as it did before the press.
    void releasedElsewhere();

private:
    bool changeIf(bool condition, ButtonState next);
    bool isLeft() const;

    bool isToggle_;
    bool wasChecked_ = false;  // Before the press.
    ButtonState current_ = ButtonState::None;
    ButtonState next_ = ButtonState::Up;
};

}  // namespace winutil
