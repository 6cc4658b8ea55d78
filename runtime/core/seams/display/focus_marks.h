// The display: showing which field has the input.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime::display {

/// The control that is shown in its focus colour; nothing for none.
void MarkActiveFieldControl(Field field);

/// The dotted rectangle around a control that has no caption to show the focus.
void ShowControlFocusFrame(Field field);
void HideControlFocusFrame(Field field);

/// Draws or removes the inverted frame around an image.
void ToggleFieldFocusFrame(Field field);

}  // namespace runtime::display
