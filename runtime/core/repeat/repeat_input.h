// The input loop of a field that belongs to a repeat group.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/groups.h"

namespace runtime {

/// Runs the input of the current field, which belongs to `group`, and of every field of the group that the
/// user moves on to. In a conversation's first pass it begins by bringing the occurrence and the position
/// that the bound record asks for into view. Afterwards the record's next field, which is current, is the
/// one from which the action moves on.
Action RepeatGroupInput(RepeatGroup group, bool firstPass);

}  // namespace runtime
