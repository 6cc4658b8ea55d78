// What a group does with its members: finding them, selecting them, and showing them in its focus colour.
// In a repeat group, the members of each occurrence are a group of their own.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// The fields that show one occurrence of the members, in the order of the member list.
std::vector<Field> MembersAt(Group group, int occurrence);

/// Selects or deselects a member, in the program's data and on the screen.
void SetMemberSelection(Field member, bool selected);

/// The first field of this field's group and occurrence that can take the focus, or nothing.
Field FirstGroupInputField(Field field);

/// The last field of the run of its group's fields that starts at this one in the tab order.
Field LastGroupFieldInTabOrder(Field field);

/// Deselects every member of one shown occurrence, and answers the last one that was selected, or nothing.
Field ClearGroupSelection(Group group, int occurrence);

/// The colour in which the field's group shows that it has the focus; 0 when it does not.
ColorNumber GroupFocusColor(Field field);

enum class GroupColoring { Normal, Focus, NormalBandsOnly };

/// Draws the members of one shown occurrence, and the bands behind them where the group has those.
void RedrawGroup(Group group, GroupColoring coloring, int occurrence);

/// The same for the field's group, if that is one which holds its colour when the focus leaves.
void ShowHoldColor(Field field, int occurrence, GroupColoring coloring);

}  // namespace runtime
