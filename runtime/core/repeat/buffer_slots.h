// The two places in a panel's run-time data for repeat groups whose rows are held in buffers.
// A slot is good until something is resized.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Null when the group has none. The number in the group's record counts only if that slot names the
/// group as its owner, since programs can store any number there.
RepeatBufferSlot* BufferSlotOf(RepeatGroup group);

/// The group's slot, or else one that holds no other group's rows, made empty. Null when there is none.
[[nodiscard]] RepeatBufferSlot* TakeBufferSlot(RepeatGroup group);

void ReleaseBufferSlot(RepeatGroup group);

}  // namespace runtime
