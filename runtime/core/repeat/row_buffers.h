// Repeat groups whose rows are not simply a table in the caller's areas. Two groups of a panel may be so.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Whether the group has a buffer slot, and what that holds does not cover the rows shown.
bool RowsOutsideBuffer(RepeatGroup group);

/// Attaches the program's row buffers to a repeat group of the current panel, and sets its top, its current
/// row and its number of rows. The buffers must stay valid while the group uses them. `Failed` when there
/// is no such group, or no slot is free.
Result SetRepeatGroupBuffers(ParameterBlock block);

/// Reports a group's place in a table whose rows are numbered in 32 bits.
Result OnGetRepeatGroupBuffers(ParameterBlock block);

}  // namespace runtime
