// The input loop of a field that belongs to a group.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/groups.h"

namespace runtime {

/// Runs the input of the current field, a member of `group`, and of every member of the same occurrence
/// that the user moves on to. Afterwards the bound record's next field is the one from which the action
/// moves on, and the current field is the one that had the input last.
Action GroupInput(Group group);

/// When a member that can take the focus has this mnemonic, makes it the clicked field, leaves
/// `event::kSelectionChanged` pending, and sets the action to go there.
bool MatchGroupAccelerator(Group group, KeyCode key, Action& action);

}  // namespace runtime
