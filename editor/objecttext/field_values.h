// The dialog in which the user sets a field's range and the discrete values that it takes.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace editor {

/// Edits the values of the current field, which is stored when the user ends with Enter. Answers the key
/// that ended the dialog, or 0 when there is no field or its format cannot hold values.
runtime::KeyCode EditFieldValues();

}  // namespace editor
