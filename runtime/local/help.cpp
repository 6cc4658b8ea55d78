/*
 * Shows no help: both requests answer false, whatever the topic.
 */
#include "runtime/core/seams/display/help.h"

namespace runtime::display {

bool ShowHelpContents() {
    return false;
}

bool ShowHelpTopic(std::string_view) {
    return false;
}

void SuppressHelpFile(bool) {}

}  // namespace runtime::display
