// The dialog in which the user sets a field's range and the discrete values that it takes.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace editor {

/// Edits the values of the current field, which is stored when the user ends with Enter. Answers the key
/// that ended the dialog, or 0 when there is no field or its format cannot hold values.
runtime::KeyCode EditFieldValues();

/// Lets the user pick a field on the surface and edits its values, as `EditFieldValues` does; the object
/// that was current before is current again afterwards. Answers as `EditFieldValues`, or 0 when no field was
/// picked.
runtime::KeyCode PickFieldForValues();

}  // namespace editor
