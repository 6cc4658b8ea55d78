// The function codes that define the current panel's fields and read them back. All take a field's record.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// The field with the block's id; or, for an id of 0, the one with its name.
Field FieldNamedBy(Panel panel, Record block);

/// A block that states no total for its texts has as much room as their lengths add up to.
common::Bytes TextPlaceOf(Record block, FieldText text);

/// Whether the text passes between the program's character set and the runtime's.
bool IsTranslated(FieldText text);

Result OnSetFieldDef(ParameterBlock block);

/// A block that has room for texts but gives none of them a length receives them as they are stored, with
/// their lengths. Any other receives each text in the place and at the length that it gives.
Result OnGetFieldDef(ParameterBlock block);

/// The same for each field and occurrence copy in turn. A first word of -1 starts over.
Result OnGetNextFieldDef(ParameterBlock block);

Result OnDeleteField(ParameterBlock block);

}  // namespace runtime
