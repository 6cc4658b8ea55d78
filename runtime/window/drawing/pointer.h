// The shape of the mouse pointer. The program chooses it through `OnSetMousePointer`.
#pragma once

namespace runtime::display {

/// Shows the shape that the program has chosen again. False when it has chosen none.
bool RestoreProgramCursor();

/// Shows the arrow, unless it has chosen one.
void ResetMouseCursor();

/// Shows one of the shapes that a program can choose, from 1, or the arrow for 0, without choosing it.
void ShowPointerShape(int shape);

}  // namespace runtime::display
