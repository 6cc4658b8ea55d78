#pragma once

#include "runtime/core/converse/action.h"

namespace runtime {

/// Hands the input from field to field of the current panel until an action ends the conversation, and
/// describes that end in the bound records. Answers no action for a panel that is only to be shown.
Action ConverseLoop();

}  // namespace runtime
