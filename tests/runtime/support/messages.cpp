/*
 * Keeps message boxes and beeps in one list, in the order in which they came.
 */
#include "runtime/core/seams/display/messages.h"

#include "tests/runtime/support/linked_runtime.h"

namespace {

struct MessageRecorder {
    std::vector<std::string> shown;
    std::function<void()> action;
} state;

}  // namespace

std::vector<std::string>& support::ShownMessages() {
    return state.shown;
}

void support::OnMessageShown(std::function<void()> action) {
    state.action = std::move(action);
}

void runtime::display::RuntimeMessageBox(const std::string& text, const std::string& title) {
    // Recorded first, so the action finds its own message already in the list. The action stays
    // for later boxes until it is replaced.
    state.shown.push_back(title + ": " + text);
    if (state.action) state.action();
}

void runtime::display::SoundBeep() {
    state.shown.emplace_back("beep");
}
