// Running the edited panel in a window of its own, as the program's user will see it.
#pragma once

namespace editor {

/// Shows the edited panel with its own header values until the user ends the conversation.
void TestRunPanel();

}  // namespace editor
