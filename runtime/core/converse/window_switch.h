// What a conversation does when the user goes to another window, and above all to its own toolbar.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/window.h"

namespace runtime {

/// Makes the window that the user has switched to current, and names its panel and the field that was
/// clicked there in the bound records.
void CompleteWindowSwitch();

/// Takes a conversation that the user has left back to its window, and to the field where it was.
void ReturnToWindow(Window window);

/// Converses the toolbar of the child's parent window, which is current, on behalf of the child's
/// conversation. Answers how that goes on: it returns, gives help, or for no action takes more input.
Action ParentConverse(Window child);

}  // namespace runtime
