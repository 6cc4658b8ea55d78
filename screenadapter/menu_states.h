// The states of the items of a window's menu, set by a screen's type letters: a screen that is only a
// menu greys and frees the items that the program names.
#pragma once

#include "common/bytes.h"

namespace screenadapter {

/// For every item of the current window's menu, the type letter at its id: 'o' greys it, another letter
/// makes it available, and 0 gives an item that was changed so its state back. A checked item that was
/// greyed comes back checked.
void SetMenuStates(common::ConstBytes types);

/// At the end of the session.
void ForgetMenuStates();

}  // namespace screenadapter
