// Where every input loop takes its input.
#pragma once

#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/action.h"

namespace runtime {

/// Waits for a key or event, and traces it. The menu item for the help contents is served on the way.
KeyCode NextEvent();

/// Puts the `NextEvent` into the bound record's key, classifies it there, and answers what it means.
Action NextAction();

}  // namespace runtime
