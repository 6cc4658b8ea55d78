// The shape of the mouse pointer. See also `SetMouseCursor`.
#pragma once

namespace runtime::display {

/// Whether the program has chosen a shape.
bool HasProgramCursor();

/// Shows the arrow, unless it has.
void ResetMouseCursor();

}  // namespace runtime::display
