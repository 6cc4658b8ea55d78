#pragma once

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/panel.h"

namespace runtime {

/// Gives a new window the size, place, title, menu name and style that its panel asks for. The panel's
/// origin, moved by `position`, becomes the window's place. False when there is no room for the title.
[[nodiscard]] bool ShapeWindowAfterPanel(Window window, Panel panel, ConversePosition position);

}  // namespace runtime
