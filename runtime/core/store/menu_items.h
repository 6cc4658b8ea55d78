// The codes that work on single items of the current window's menu. Their block is a record whose parts
// are one item's numbers, letters and texts.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// Changes the item with the block's id. If there is none it is added, last below the block's parent.
Result OnUpdateMenuItem(ParameterBlock block);

/// Puts the item before the one that the block names as its parent, and gives it that one's parent.
Result OnInsertMenuItem(ParameterBlock block);

/// Removes the item and everything below it.
Result OnDeleteMenuItem(ParameterBlock block);

Result OnGetMenuItem(ParameterBlock block);

}  // namespace runtime
