// Scroll bars that are fields, with a position from 0 to 100.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Takes the position from the selection byte, or else from the program's value. Does nothing for the scroll
/// bar of a repeat group.
void DisplayScrollBarField(Field field);

Action InputScrollBar(Field field);

/// Moves by a step or a page, or to `percent` for a thumb, and gives the new position to the control and to
/// the program.
void MoveScrollBarValue(Field field, ActionCode action, int percent = 0);

}  // namespace runtime
