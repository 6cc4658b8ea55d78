// The input loops of push buttons, images, check boxes and radio buttons.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// In a group, these also end on the keys by which the group moves the focus.
Action InputPushButton(Field field);
Action InputImageField(Field field);
Action InputCheckRadio(Field field);

/// Gives the panel's default push button, if it has one, its default look, or takes that away.
void ShowDefaultButton(Panel panel, bool on);

}  // namespace runtime
