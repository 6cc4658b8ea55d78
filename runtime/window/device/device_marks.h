// A device has no controls, so check boxes and radio buttons are drawn on it.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime::display {

/// Draws the field's mark and caption. For `SetFieldCheckState`, while `IsPaintingOnDevice`.
void DrawCheckRadioOnDevice(Field field, bool checked);

}  // namespace runtime::display
