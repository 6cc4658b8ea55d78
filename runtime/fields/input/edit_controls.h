// The input loop of edit controls and combo boxes, which do the editing themselves.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Waits until an action leaves the field with a text that may be kept, and stores that.
Action InputEditControl(Field field);

}  // namespace runtime
