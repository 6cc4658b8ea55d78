// Where every input loop takes its input.
#pragma once

#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/action.h"

namespace runtime {

/// Waits for a key or event, and traces it. The menu item for the help contents is served on the way.
KeyCode NextEvent();

/// Answers what the key means, and leaves it in the bound record as the program is to see it.
Action ActionOf(KeyCode key);

inline Action NextAction() {
    return ActionOf(NextEvent());
}

}  // namespace runtime
