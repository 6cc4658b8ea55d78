// The list of the ActiveX controls that are registered on the computer.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime::display {

/// Adds a line to the field's list box for each: its program id, " - ", and the file that serves it.
/// Keys that cannot be read are passed over.
void ListActiveXControls(Field field);

}  // namespace runtime::display
