// The one stretch of a field's text that a panel may show in a colour of its own.
#pragma once

#include "runtime/core/records/groups.h"
#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// Takes the mark from where it was. With a colour of 0 no new one is set.
void HighlightFieldText(Field field, display::TextMark mark);

/// After something was drawn, these draw the mark again if it lies in that and is on the screen.
void RedrawHighlight(Panel panel);
void RedrawHighlight(RepeatGroup group);
void RedrawHighlight(Field field);

}  // namespace runtime
