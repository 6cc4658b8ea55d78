// The field order: the fields by row and column, with a repeat group's occurrences kept together.
// A field's place in it is its field number, by which programs may name it.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// Enters a field whose record is in place, and sets its field number. A scroll bar that is marked
/// `OldGroupOrScrollBar` is left out. False when there is no room.
[[nodiscard]] bool InsertFieldOrder(Field field);

void RemoveFromFieldOrder(Field field);

/// Brings the number in the field's head up to date, and answers it: 0 for a field that is left out.
int AssignFieldNumber(Field field);

/// Nothing when there is no such number.
Field FieldWithNumber(Panel panel, int number);

}  // namespace runtime
