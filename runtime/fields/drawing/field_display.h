// Showing a field's own value.
#pragma once

#include <optional>

#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// Fetches, formats and draws the value, and makes the field's control first if it is not displayed yet.
/// Leaves the field's font selected.
void DisplayFieldValue(Field field, std::optional<display::TextMark> mark = {});

/// The same in this colour, whatever the program and the definition say.
void DisplayFieldInColor(Field field, ColorNumber color);

}  // namespace runtime
