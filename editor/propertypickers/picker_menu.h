// The pop-up menu of the font and colour lists: a new entry, the row's entry edited, deleted or
// previewed.
#pragma once

#include <cstdint>

#include "editor/calls/blocks.h"

namespace editor {

enum class PickerMenuItem : std::int16_t { None = 0, New = 1, Edit = 2, Delete = 3, Preview = 4 };

/// Greys the items whose bits (1 new, 2 edit, 4 delete, 8 preview) are set in `greyed`.
inline constexpr std::uint8_t kGreyEditAndDelete = 2 | 4;

/// Pops the menu up at the mouse, as the event block gives it in the picker's cells, and answers the
/// item chosen. The event block keeps the key that ended the menu: -6 for an item, -3 for another
/// window.
PickerMenuItem ShowPickerMenu(EventBlock& events, std::uint8_t greyed);

}  // namespace editor
