// The occurrences of a repeat group: which field shows one, and where its bytes lie in the program.
// A "shown" occurrence counts from 1 at the group's top; a "table" occurrence from 1 at the table's start.
#pragma once

#include <optional>

#include "runtime/core/records/groups.h"
#include "runtime/core/seams/screen_adapter.h"

namespace runtime {

/// The group's members, their copies and its scroll bars, in the order of their records.
std::vector<Field> FieldsOf(RepeatGroup group);

/// The repeat group whose rows the field shows: nothing for the group's own scroll bars.
RepeatGroup TableOf(Field field);

/// The field that shows this occurrence of the same member as `field`; nothing when it is not shown.
Field FindRepeatMemberAt(Field field, int shownOccurrence);

/// The same for an occurrence of the table. A field outside repeat groups shows any.
Field FieldShowingOccurrence(Field field, int tableOccurrence);

/// The first such field from this occurrence on that can take the focus, or nothing.
Field FindRepeatInputFieldFrom(Field field, int shownOccurrence);

/// The group's first field that can take the focus, or else its first member.
Field FirstRepeatInputField(RepeatGroup group);

/// Which occurrence of its table the field shows now. 1 outside repeat groups.
int TableOccurrenceOf(Field field);

/// The value of any field, in or outside a repeat group: its "Program length" bytes in the caller's value
/// area or in its group's rows. Empty when the caller's areas are not in use, when the row is not held, or
/// when the bytes do not lie wholly inside their area. Good until something is resized.
/// With `rowsBelow`, the value of the same member so much further down the table, shown or not.
common::Bytes FieldValueAddress(Field field, int rowsBelow = 0);

using adapter::AttributeKind;

/// The colour or state letter that the program gives any field, in or outside a repeat group; for another
/// shown occurrence than the field's own if one is named. 0 when it gives none. The state of an occurrence
/// beyond the table is `kStateBeyondTable`.
std::uint8_t OccurrenceAttribute(Field field, AttributeKind kind, std::optional<int> shownOccurrence = {});

inline constexpr std::uint8_t kStateBeyondTable = 'o';

/// What the repeat group's table of initial values holds for the field's occurrence; empty for nothing.
std::string_view GetRepeatInitialValue(Field field);

}  // namespace runtime
