// Showing the rows of a repeat group, and its scroll bars.
#pragma once

#include <optional>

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

/// These set a scroll bar to a position from 0 to 100, or to where the group stands.
void UpdateRepeatVerticalBar(RepeatGroup group, std::optional<int> position = {});
void UpdateRepeatHorizontalBar(RepeatGroup group, std::optional<int> position = {});

}  // namespace runtime
