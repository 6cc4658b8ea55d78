// The scroll bars of a repeat group. Their positions run from 0 to 100.
#pragma once

#include <optional>

#include "runtime/core/records/groups.h"

namespace runtime {

/// Where the thumbs stand when the group is scrolled so far.
int VerticalPositionOf(RepeatGroup group, int top);
int HorizontalPositionOf(RepeatGroup group, int offset);

/// The top to which a thumb at this position leads. Nothing when that lies outside the stretch of a long
/// table that the group sees.
std::optional<int> RepeatTopFromPosition(RepeatGroup group, int position);

/// Makes that stretch begin where the thumb leads. No rows are held afterwards.
void MoveStretchToPosition(RepeatGroup group, int position);

/// The horizontal offset to which a thumb at this position leads in values of this length.
int RepeatOffsetFromPosition(int maximumLength, int position);

/// The window's own bar serves a group that has no vertical one, if the window says so.
void UpdateRepeatVerticalBar(RepeatGroup group, int position);
void UpdateRepeatHorizontalBar(RepeatGroup group, int position);

/// Sets both to where the group stands.
void UpdateRepeatScrollBars(RepeatGroup group);

}  // namespace runtime
