// Which keys a field's control keeps, and which the panel takes from it.
#pragma once

#include "runtime/window/input/message_step.h"

namespace runtime::display {

/// Whether the message goes to the panel window, whichever window it was meant for.
bool IsTakenByPanel(const MSG& message, const FieldContext& field);

}  // namespace runtime::display
