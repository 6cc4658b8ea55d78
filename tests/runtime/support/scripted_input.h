// The user of the scripted display. Each wait takes the next steps of the script until one leaves input
// pending. A wait that finds the script at its end fails the test, and ends the conversation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/converse/conversation_state.h"

namespace support {

/// One thing that the user does: a key or event code, a text to type, or one of the steps below.
class UserInput {
public:
    using Step = std::function<void()>;

    UserInput(int key);
    UserInput(std::string_view text);
    UserInput(const char* text) : UserInput(std::string_view(text)) {}
    explicit UserInput(Step step) : steps_{std::move(step)} {}

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

using Script = std::vector<UserInput>;

/// Runs during the wait: to look at the screen, to change a control's text, or to make any input pending.
inline UserInput Do(UserInput::Step step) {
    return UserInput(std::move(step));
}

/// Alt with a capital letter or a digit.
runtime::KeyCode AltKey(char character);

/// A click on the first cell of another field than the current one. A control may follow it with a key.
UserInput Click(runtime::FieldId field, runtime::KeyCode then = runtime::key::kNone);

/// A click on a cell of the window that is in no field, or in the current one.
UserInput ClickAt(runtime::Cell cell, runtime::KeyCode event = runtime::event::kMouseClick);

/// An event that comes with an item's or field's id and a value.
UserInput Event(runtime::KeyCode event, int id, int value = 0);

inline UserInput ChooseMenuItem(int item) {
    return Event(runtime::event::kMenuSelected, item);
}

/// Goes to the window of this name, by a click on one of its fields or on none.
UserInput SwitchTo(runtime::Name window, runtime::FieldId field = 0,
                   runtime::KeyCode then = runtime::key::kNone);

/// Replaces what is left of the script.
void SetScript(const Script& script);
bool IsScriptAtEnd();

/// The topics that the help file was asked for; "" is its contents. There is no such file until a test
/// says so.
std::vector<std::string>& AskedHelpTopics();
void ProvideHelpFile();

}  // namespace support
