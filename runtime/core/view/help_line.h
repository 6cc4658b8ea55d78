// The message line of the current panel. Only a panel with a negative message length has one.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// Shows the field's message; the panel's own for a field that has none, or for nothing. Does not draw
/// what the line shows already.
void ShowFieldHelpLine(Field field);

/// Draws the same whatever the line shows, and the separator above it.
void RedrawFieldHelpLine(Field field);

}  // namespace runtime
