// The pickers of property rows whose values are not typed in the cell: images, fonts, colours, the
// panel's cursor and control keys, a list's items, the panel's menu and toolbar, multi-line texts,
// discrete values and ranges. Each opens its panel of the editor's own file at the edited row, and
// either writes the row's value (marked changed, for the properties window to apply), or the long-text
// buffer, or stores the object's text itself and marks the row stored.
#pragma once

#include <cstddef>

#include "editor/calls/blocks.h"
#include "editor/celledit/picker_window.h"

namespace editor {

void PickIconProperty(EventBlock& events, std::size_t row, ShownRow place);
void PickFontProperty(EventBlock& events, std::size_t row, ShownRow place);
void PickColorProperty(EventBlock& events, std::size_t row, ShownRow place);
void PickCursorKeys(EventBlock& events, std::size_t row, ShownRow place);
void PickControlKeys(EventBlock& events, std::size_t row, ShownRow place);
void PickListItems(EventBlock& events, std::size_t row, ShownRow place);
void PickPanelMenu(EventBlock& events, std::size_t row, ShownRow place);
void PickPanelToolbar(EventBlock& events, std::size_t row, ShownRow place);
void PickMultiLineValue(EventBlock& events, std::size_t row, ShownRow place);
void PickDiscreteValues(EventBlock& events, std::size_t row, ShownRow place);
void PickRange(EventBlock& events, std::size_t row, ShownRow place);

}  // namespace editor
