// Turning a repeat group's members into the occurrences that are shown.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Gives the members the group's id, works out the length of a row, and adds a copy of each member for
/// every further occurrence that fits into the group's rectangle. The tab order then runs through one
/// occurrence after another. False when there is no room; the caller must undo what was done.
[[nodiscard]] bool LayOutRepeatGroup(RepeatGroup group);

}  // namespace runtime
