// Moving the focus from one occurrence of a repeat group to the next.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

enum class Direction { Up = -1, Down = 1 };

/// Which field of an occurrence takes the focus.
enum class Landing {
    First,
    /// The first when coming from above, the last when coming from below.
    Nearest,
    /// The one of the same member if it can, or else the first.
    SameMember,
};

/// The field to go to in the nearest occurrence that has one which can take the focus. If that occurrence
/// is not shown, the group scrolls to it and the bound record receives the new top. `from` itself, with
/// nothing scrolled, when there is none.
Field MoveToAdjacentOccurrence(Field from, Direction direction, Landing landing);

}  // namespace runtime
