// The tab order of the designed panel's fields, set by picking them in turn on the design surface.
#pragma once

namespace editor {

/// Runs until the user stops picking: each field picked gets the next tab number. A group or a repeat group
/// is numbered as a whole through its first member that takes input.
void PickTabOrder();

}  // namespace editor
