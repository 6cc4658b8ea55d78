// The tab order of the designed panel's fields, set by picking them in turn on the design surface.
#pragma once

namespace editor {

/// How the picking was started: from the menu, where the keys move the cursor and Space or a click picks,
/// or from the tool, where each pick is a click on the surface.
enum class TabOrderStart { Menu, Tool };

/// Runs until the user stops picking: each field picked gets the next tab number. A group or a repeat group
/// is numbered as a whole through its first member that takes input. The whole run is one change to undo.
void PickTabOrder(TabOrderStart start);

}  // namespace editor
