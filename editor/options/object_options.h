// The option dialogs of the current object: a field's display, input, data and support options (the display
// options serve a static too), and the options of a group and of a repeat group. Each shows the object's
// attributes from the editor's block of the current object and, when accepted, writes back the answers that
// the user changed; the caller stores the object.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace editor {

/// Each answers the key that ended it: Enter (or the dialog's other accepting key), or Esc, which changes
/// nothing.
runtime::KeyCode EditFieldDisplayOptions();
runtime::KeyCode EditFieldInputOptions();
runtime::KeyCode EditFieldDataOptions();
runtime::KeyCode EditFieldSupportOptions();
/// Enter or F3 (then the group is to be sized) accepts.
runtime::KeyCode EditGroupOptions();
/// Enter or F2 (then the repeat group is to be sized) accepts.
runtime::KeyCode EditRepeatGroupOptions();

/// The main window's field option commands, 61 to 65, on the current object; an accepted dialog's object
/// is stored and shown.
void FieldOptionsCommand(std::int16_t command);

/// The main window's group and repeat-group commands: the options of the one at the design cursor, or a
/// new one where there is none.
void GroupCommand();
void RepeatGroupCommand();

}  // namespace editor
