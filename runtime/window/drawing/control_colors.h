#pragma once

#include <windows.h>

namespace runtime::display {

/// Answers a control's question for its colours: sets them in `context` and answers the background's brush.
/// Null leaves the control the system's colours.
HBRUSH OnCtlColor(HDC context, HWND control);

}  // namespace runtime::display
