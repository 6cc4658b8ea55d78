// The shape of the mouse pointer. The program chooses it through `OnSetMousePointer`.
#pragma once

namespace runtime::display {

/// Shows the shape that the program has chosen again. False when it has chosen none.
bool RestoreProgramCursor();

/// Shows the arrow, unless it has chosen one.
void ResetMouseCursor();

/// Shows one of the shapes that a program can choose, from 1, or the arrow for 0, without choosing it.
void ShowPointerShape(int shape);

/// The shapes that the runtime shows itself. 7 to 10 look like 2 to 5.
inline constexpr int kArrowPointer = 0;
inline constexpr int kFallingDiagonalPointer = 2;
inline constexpr int kUpDownPointer = 3;
inline constexpr int kRisingDiagonalPointer = 4;
inline constexpr int kLeftRightPointer = 5;

}  // namespace runtime::display
