// The properties window as the user edits it: a row whose value was changed is written into the current
// object, which is handed back to the runtime and listed again.
#pragma once

#include <cstddef>

namespace editor {

/// Waits in the properties window until the user goes elsewhere, applying each row that was changed.
void PropertyWindowEvents();

/// Writes the value that the list shows in the row into the current object and hands it to the runtime.
/// Rows that may not be edited, and values that do not fit the object, change nothing.
void ApplyPropertyRow(std::size_t row);

}  // namespace editor
