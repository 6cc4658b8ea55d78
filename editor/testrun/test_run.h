// Running the edited panel in a window of its own, as the program's user will see it.
#pragma once

namespace editor {

/// Shows the edited panel with its own header values until the user ends the conversation.
void TestRunPanel();

/// Shows the edited panel in a window that the user moves and resizes; its size and place become the
/// panel's.
void PlacePanelWindow();

}  // namespace editor
