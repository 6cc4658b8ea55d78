/*
 * No focus marks are drawn here; the calls return without touching the field.
 */
#include "runtime/core/seams/display/focus_marks.h"

namespace runtime::display {

void MarkActiveFieldControl(Field) {}
void ShowControlFocusFrame(Field) {}
void HideControlFocusFrame(Field) {}
void ToggleFieldFocusFrame(Field) {}

}  // namespace runtime::display
