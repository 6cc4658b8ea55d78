// The display: waiting for the user.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace runtime::display {

/// The key or event that ends the wait. Without a display it is `key::kNone`, at once.
KeyCode ConverseWait();

/// Handles every window message that is waiting.
void DrainMessages();

enum class TabControlStop { None, FocusGoesToTabControl, RestartWalk, LeftTabControl };

/// What the tab control of a tab page makes of a step of the Tab key's walk over the fields.
TabControlStop CheckTabControlStop(bool pastTheEnd);

}  // namespace runtime::display
