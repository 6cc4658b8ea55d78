// The shape of the mouse pointer. The program chooses it through `OnSetMousePointer`.
#pragma once

namespace runtime::display {

/// Whether the program has chosen a shape.
bool HasProgramCursor();

/// Shows that shape again, if it has, and answers the same.
bool RestoreProgramCursor();

/// Shows the arrow, unless it has.
void ResetMouseCursor();

}  // namespace runtime::display
