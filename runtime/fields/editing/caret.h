// The caret of a field that the runtime draws. Its shape also says whether typing inserts.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// Whether the field's digits come in from the right, as option "?DEC" can ask.
bool IsRightAlignedEntry(Field field);

/// The shape to show: a block while the insert key has swapped the mode. `field` may be nothing.
CursorShape GetCursorShape(Field field);

/// The vertical bar inserts and every other shape overwrites, until the insert key swaps that.
bool TypingInserts(Field field);

}  // namespace runtime
