// The function codes that pass a block to the library of a custom control. Its first area begins with the
// field's id; the rest is an agreement between the program and the library.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// These answer what the library left in the block's first word; 0 for a field that is no custom control,
/// and 1 for an id that is no field of the current panel.
Result OnSetControlProperty(ParameterBlock block);
Result OnGetControlProperty(ParameterBlock block);

}  // namespace runtime
