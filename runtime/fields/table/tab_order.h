// The tab order: the fields by tab number, with holes where no field has a number.
#pragma once

#include <functional>
#include <span>

#include "runtime/core/records/field.h"

namespace runtime {

inline bool BelongsInTabOrder(Field field) {
    return field.attributes().protection != Protection::DisplayOnly;
}

/// The field's place, counted from 1; 0 when it has none. The number in its head may be out of date.
int GetTabIndex(Field field);

/// Nothing for a hole, or beyond either end.
Field FieldAtTabIndex(Panel panel, int index);

int TabOrderLength(Panel panel);

/// From this field, the farthest one that is reached in steps of +1 or -1 over fields that `belongs`
/// accepts. Holes are passed over. A field without a place is its own end.
Field EndOfTabRun(Field field, int step, const std::function<bool(Field)>& belongs);

/// Enters the field under this number, moving others up unless it falls into a hole. With a number of 0 it
/// goes behind the field that precedes it on the panel. False, with nothing changed, when there is no room.
[[nodiscard]] bool AddToTabOrder(Field field, int tabNumber);

void RemoveFromTabOrder(Field field);

/// Makes those of the fields that belong in the tab order follow the first of them. False when there is
/// no room; the caller must undo what was done.
[[nodiscard]] bool BringTogetherInTabOrder(std::span<const Field> fields);

/// Brings the field number and the tab number in the field's head up to date.
void RefreshFieldNumbers(Field field);

}  // namespace runtime
