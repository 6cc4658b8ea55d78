// Handing the input to a field, whatever its kind.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Runs the input loop of the current field's kind, and answers the action that ended it. What the user has
/// entered is stored by then, and the field is current again.
Action ProcessFieldInput(Field field);

/// Adds `ActionFlag::RawKey` to an action that leaves a field whose "program control" asks for a return, and
/// notes a modification in the bound control record.
[[nodiscard]] Action ApplyProgramControl(Field field, Action action, bool modified);

}  // namespace runtime
