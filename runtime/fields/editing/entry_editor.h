// The input loop of a field that the runtime draws, and edits key by key.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Edits the field until an action leaves it with a text that may be kept, or until it is full. The text is
/// then stored, unless the action cancels, and the conversation's cursor is where the editor's was.
Action EditEntryField(Field field);

}  // namespace runtime
