// Showing a screen: "co" shows it and converses it, "pr" only shows it.
#pragma once

#include <string>

#include "screenadapter/status.h"

namespace screenadapter {

/// `command` is the program's, of three letters. The third chooses variants: 'p' opens the screen's own
/// window for a panel that is new, and '2' leaves an already loaded panel as it is drawn.
Status ShowScreen(const ParameterList& parameters, const std::string& command);

/// Forgets what the calls before have left for the next: the pending menu choice, the kept scroll position,
/// the field that is to get the cursor. "end" does this.
void ForgetScreens();

/// "sav" with its switch: the next presented screen opens hidden, and is fitted when it is shown.
void SetResizing();

}  // namespace screenadapter
