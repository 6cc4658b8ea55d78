#pragma once

#include "runtime/core/calls/result.h"

namespace runtime {

/// Runs the conversation that the bound records describe, on a panel of the current window that is shown
/// already. Help and the window's toolbar are served on the way. `Failed` when there is no such panel.
Result GetInput();

}  // namespace runtime
