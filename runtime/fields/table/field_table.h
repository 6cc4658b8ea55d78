// Adding, changing and deleting the fields of a panel, with its index, field order and tab order in step.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// The first field, not counting occurrence copies, with all 30 bytes of this name. Nothing when there is
/// none, or when the name begins with a blank.
Field FindFieldByName(Panel panel, const DataName& name);

/// Like `FieldsOf`, with the occurrence copies whose base field is gone. Those have only their heads.
std::vector<Field> AllFieldRecordsOf(Panel panel);

/// Adds the field, under the lowest free id if it has none, or changes the one with its id. The texts are
/// in ANSI. In the current panel, the field becomes current. `Failed` for a negative id, and for an
/// occurrence copy of what is not a field of its own. After a failure the panel is as it was.
Result StoreFieldDefinition(Panel panel, Record definition);

/// Adds an occurrence copy under the lowest free id, as one step of a larger change: the editor is not
/// told, and when there is no room the caller must undo what was done.
[[nodiscard]] bool AddOccurrenceCopy(Panel panel, const FieldHead& head);

/// Takes the field off the screen too, and leaves no field current. Its value entries stay. Does nothing
/// for an id without a record.
void DeleteField(Field field);

}  // namespace runtime
