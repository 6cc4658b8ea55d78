// Defining and deleting the groups of a panel.
#pragma once

#include "runtime/core/items/definitions.h"

namespace runtime {

/// Nothing when the ids from 1 to 500 are all in use.
std::optional<std::int16_t> NextFreeGroupId(Panel panel);

/// Adds the group, under the next free id if it has none, or changes the one with its id. The title is in
/// ANSI. A group's first members are given its id and brought together in the tab order; a later list of
/// members is only stored.
Result SetGroup(Panel panel, Record definition);

/// The members stay. Does nothing for a group that does not exist.
void DeleteGroup(Group group);

/// These take a group's record, and work on the current panel.
Result OnSetGroupDef(ParameterBlock block);
Result OnGetGroupDef(ParameterBlock block);
Result OnGetNextGroupDef(ParameterBlock block);
Result OnDeleteGroup(ParameterBlock block);

}  // namespace runtime
