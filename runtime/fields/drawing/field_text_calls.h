// The function codes that show and read the text of one field of the current panel. All take a field's
// record, whose occurrence counts from the start of a repeat group's table.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// Shows the block's value, colour and protection; but the usual ones while a value area is in use, or
/// when the block's value is too short. `Failed` for an occurrence that is not on the screen.
Result OnDisplayField(ParameterBlock parameters);

/// The block's "Program offset", "Program length" and colour are those of the mark. A repeat group is
/// scrolled to the occurrence.
Result OnHighlightFieldText(ParameterBlock parameters);

/// The block's value receives the text, and its length word the length. `Failed` for an occurrence that
/// is not on the screen.
Result OnReadFieldText(ParameterBlock parameters);

}  // namespace runtime
