// List boxes that are filled from the system, as the program's value directs.
#pragma once

#include "runtime/fields/input/list_sources.h"

namespace runtime {

/// Lists the path that the value names, unless that is listed already; the field's value entry remembers
/// it. In a list of fonts or controls, selects the one that the value names.
void DrawSpecialList(Field field, ListSource source);

}  // namespace runtime
