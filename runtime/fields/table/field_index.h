// The records of a panel's fields, and the index that finds them by id. Whatever moves a record is here.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

FieldId LowestFreeFieldId(Panel panel);

/// Makes an empty record for a new field at `offset`, and its index entry and state byte. False when
/// there is no room; the caller must undo what was done.
[[nodiscard]] bool InsertFieldRecord(Field field, std::size_t offset, RecordShape shape);

/// Lengthens each part of the field's record that is shorter than wanted. False, with nothing changed,
/// when there is no room.
[[nodiscard]] bool GrowFieldRecord(Field field, RecordShape wanted);

/// Moves the record to where an earlier one starts.
void MoveFieldRecordUp(Field field, std::size_t offset);

/// Free entries at the end of the index go too.
void EraseFieldRecord(Field field);

}  // namespace runtime
