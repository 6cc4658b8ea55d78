// Under option "?EDT" an edit control behaves like a field that the runtime draws: it keeps to its length and
// its mask, typing overwrites, and the last position moves on to the next field.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime::display {

/// Corrects the change that the user has just made to the field's control, before that is shown.
void OnEditUpdate(Field field);

}  // namespace runtime::display
