// Defining and deleting the repeat groups of a panel.
#pragma once

#include <string>

#include "runtime/core/items/definitions.h"

namespace runtime {

/// Nothing when the ids from 1 to 100 are all in use.
std::optional<std::int16_t> NextFreeRepeatGroupId(Panel panel);

/// Adds the group, under the next free id if it has none, or changes the one with its id. The occurrence
/// copies are made when it first gets members; no later change touches them.
Result SetRepeatGroup(Panel panel, Record definition);

/// Deletes the occurrence copies too; the members stay. Does nothing for a group that does not exist.
void DeleteRepeatGroup(RepeatGroup group);

/// The name of the text file whose lines are the group's rows; nothing unless the group is file-backed.
std::optional<std::string> RowFileNameOf(RepeatGroup group);

/// These take a repeat group's record, and work on the current panel.
Result OnSetRepeatGroupDef(ParameterBlock block);
Result OnGetRepeatGroupDef(ParameterBlock block);
Result OnDeleteRepeatGroup(ParameterBlock block);

}  // namespace runtime
