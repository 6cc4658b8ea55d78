// Laying out the caller's areas for a panel. The editor and the generator do this; the runtime never does.
//
// Fields take their places in the order of their records, but the members of a group stay together, and
// those of a repeat group form the first row of a table. A field on its own may have a fixed place.
#pragma once

#include "runtime/core/records/panel.h"

namespace runtime {

/// Gives each field its offset in the value area, and the panel that area's length. The members of a group
/// that is one choice share one value.
void AssignProgramOffsets(Panel panel, int start);

/// Gives each field its byte in the colour, state and selection areas, and the panel their length.
void AssignProgramNumbers(Panel panel, int start);

}  // namespace runtime
