// The system's modeless dialog for finding a text, which the form printer's preview offers. Its "find
// next" ends the converse wait with `event::kFind`.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "common/bytes.h"
#include "runtime/core/seams/display/desktop.h"

namespace runtime::display {

/// The message that the dialog sends its owner.
UINT FindDialogMessage();

void OnFindNotify(const FINDREPLACEA& request);

/// Whether the dialog took the message, which is then not to be dispatched.
bool IsFindDialogMessage(MSG& message);

}  // namespace runtime::display
