/*
 * Records each topic that is asked for, and answers that help was shown only after
 * `ProvideHelpFile`.
 */
#include "runtime/core/seams/display/help.h"

#include "tests/runtime/support/scripted_input.h"

namespace {

struct HelpRecorder {
    std::vector<std::string> asked;
    bool hasFile = false;
} state;

}  // namespace

std::vector<std::string>& support::AskedHelpTopics() {
    return state.asked;
}

void support::ProvideHelpFile() {
    state.hasFile = true;
}

bool runtime::display::ShowHelpContents() {
    // The contents are recorded as a topic with an empty keyword.
    return ShowHelpTopic("");
}

bool runtime::display::ShowHelpTopic(std::string_view keyword) {
    state.asked.emplace_back(keyword);
    return state.hasFile;
}

void runtime::display::SuppressHelpFile(bool) {}
