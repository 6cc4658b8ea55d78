// The input loop of list boxes.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Gives the program each item as the user selects it.
Action InputListBox(Field field);

}  // namespace runtime
