// The pop-up menu of the lists of fonts, colours, menus and toolbars: a new entry, the row's entry edited,
// deleted or previewed.
#pragma once

#include <cstdint>

#include "editor/calls/blocks.h"

namespace editor {

enum class PickerMenuItem : std::int16_t { None = 0, New = 1, Edit = 2, Delete = 3, Preview = 4 };

/// An item's bit in a mask of greyed items: 1 new, 2 edit, 4 delete, 8 preview.
constexpr std::uint8_t GreyBit(PickerMenuItem item) {
    return static_cast<std::uint8_t>(1U << (static_cast<int>(item) - 1));
}

inline constexpr std::uint8_t kGreyEditAndDelete =
    GreyBit(PickerMenuItem::Edit) | GreyBit(PickerMenuItem::Delete);

/// Pops the menu up, with the items of the bits set in `greyed` greyed, at the mouse, as the event block
/// gives it in the picker's cells, and answers the item chosen. The event block keeps the key that ended the
/// menu: -6 for an item, -3 for another window.
PickerMenuItem ShowPickerMenu(EventBlock& events, std::uint8_t greyed);

}  // namespace editor
