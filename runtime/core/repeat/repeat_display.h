// Showing the rows of a repeat group.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Shows every field of the group. When the program's buffers do not hold the rows, shows nothing and makes
/// `event::kRepeatScroll` the pending key.
void DisplayRepeatGroupFields(RepeatGroup group);

/// The same, and brings both scroll bars up to date.
void SyncRepeatGroupDisplay(RepeatGroup group);

/// Shows the group at the top and the horizontal offset that the conversation's record has for the start
/// field, without making them the group's own. The record receives the top that could be shown.
void RedisplayRepeatGroupAt(RepeatGroup group);

/// Makes that top and that offset the group's own.
void AdoptRecordPosition(RepeatGroup group);

/// Whether a field is being displayed because its repeat group's rows are.
bool IsShowingRepeatRows();

}  // namespace runtime
