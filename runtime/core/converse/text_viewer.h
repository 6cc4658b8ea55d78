// The one panel that is built into the runtime: a list of the lines of a text file, which Esc leaves.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// Opens a window with that panel, both under this name. The file has the same name, with the runtime
/// prefix as its extension. After a failure no window stays open.
Result OpenTextViewer(const Name& name);

}  // namespace runtime
