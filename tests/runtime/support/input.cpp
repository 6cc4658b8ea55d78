/*
 * Plays the user's part in a conversation. `SetScript` joins the steps of all inputs into one
 * queue, and `ConverseWait` runs them until one leaves something in `Pending()`, which it hands to
 * the runtime. The builders, such as `Click` and `Event`, only wrap what to do; the current panel
 * and window are looked up when the step runs.
 */
#include "runtime/core/seams/display/input.h"

#include <gtest/gtest.h>

#include <deque>

#include "runtime/core/records/current.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/view/panel_geometry.h"
#include "tests/runtime/support/scripted_input.h"

namespace support {
namespace {

using namespace runtime;

struct ScriptedUser {
    std::deque<UserInput::Step> steps;
} state;

UserInput::Step Press(KeyCode key) {
    return [key] { Pending().key = key; };
}

void PointAt(Cell cell) {
    const display::PixelArea pixels = PixelsOf(cell, 1, 1);
    Mouse().x = pixels.left;
    Mouse().y = pixels.top;
}

}  // namespace

UserInput::UserInput(int key) : steps_{Press(static_cast<KeyCode>(key))} {}

UserInput::UserInput(std::string_view text) {
    // One step for each character, so each wait takes one key. The bytes are unsigned, which keeps
    // characters above 127 from becoming negative key codes.
    for (const std::uint8_t character : common::AsBytes(text)) steps_.push_back(Press(character));
}

KeyCode AltKey(char character) {
    // The position in the table is added to the first code, so the character must be in its table.
    return static_cast<KeyCode>(common::IsDigit(character)
                                    ? key::kFirstAltDigit + key::kAltDigits.find(character)
                                    : key::kFirstAltLetter + key::kAltLetters.find(character));
}

UserInput Click(FieldId field, KeyCode then) {
    return Do([=] {
        // The field is looked up during the wait, when the panel that it belongs to is current.
        PointAt(WindowCellOf(Field(CurrentPanel(), field)));
        Pending().fieldClick = field;
        Pending().key = then;
    });
}

UserInput ClickAt(Cell cell, KeyCode event) {
    return Do([=] {
        PointAt(cell);
        Pending().key = event;
    });
}

UserInput Event(KeyCode event, int id, int value) {
    return Do([=] {
        Pending().key = event;
        Pending().eventId = static_cast<std::int16_t>(id);
        Pending().eventValue = static_cast<std::int16_t>(value);
    });
}

UserInput SwitchTo(Name window, FieldId field, KeyCode then) {
    return Do([=] {
        // Found by name only now, so the script may be written before the window exists.
        Pending().windowSwitch = FindWindowRecord(window).id();
        Pending().fieldClick = field;
        Pending().key = then;
    });
}

void SetScript(const Script& script) {
    state.steps.clear();
    for (const UserInput& input : script) {
        state.steps.insert(state.steps.end(), input.steps().begin(), input.steps().end());
    }
}

bool IsScriptAtEnd() {
    return state.steps.empty();
}

}  // namespace support

namespace runtime::display {

KeyCode ConverseWait() {
    auto& steps = support::state.steps;
    // Input that is already pending is taken before any step. A step that only looks at the screen
    // leaves nothing pending, and the next one runs in the same wait.
    while (!Pending().any() && !steps.empty()) {
        const support::UserInput::Step step = std::move(steps.front());
        // Removed before it runs, so that a step may itself replace the script.
        steps.pop_front();
        step();
    }
    if (Pending().any()) return TakePendingEvent();
    // A program that polls expects to find no input, so the end of the script is no failure here.
    if (BoundControl().wait == WaitMode::Poll) return event::kTimeout;

    ADD_FAILURE() << "The conversation waits for more input than the script has.";
    return key::kNone;
}

void DrainMessages() {}

void SetMouseCapture(CaptureMode mode, Window) {
    Mouse().captureMode = mode;
    Mouse().captureWindow = CurrentWindow();
}

}  // namespace runtime::display
