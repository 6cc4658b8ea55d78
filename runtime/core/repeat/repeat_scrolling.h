// Scrolling a repeat group: down through its table, and sideways through its values.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/groups.h"

namespace runtime {

/// Scrolls by a step or a page in the action's direction, or to `percent` for a thumb, and shows the
/// result. It starts from the bound record's `nextTop` and `nextOffset` and leaves the new position there;
/// the caller makes that the group's own.
void MoveInRepeatGroup(RepeatGroup group, ActionCode action, int percent = 0);

}  // namespace runtime
