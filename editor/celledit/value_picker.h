// The value list of a property row, "$proplst": the items of the row's list, or those that a control
// gives for one of its own properties, of which the user picks one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/celledit/picker_window.h"
#include "editor/fonts/font_editor.h"
#include "runtime/core/records/resources.h"

namespace editor {

/// Offers the row's values; the one chosen becomes the row's value, which is marked changed.
void PickPropertyValue(EventBlock& events, std::size_t row, ShownRow place);

/// Asks for a font with the system's dialog; the one chosen goes into the long-text buffer in the form
/// that a control's font property takes, held as the row's text, and the row is marked changed.
void PickActiveXFont(EventBlock& events, std::size_t row);

/// A font as a control's font property takes it: name=...;size=...;weight=... and the styles it has.
std::string ActiveXFontText(const FontDialogRecord& font);

/// The system colours that a control's colour property may take, by their place in the list from 1.
struct SystemColorEntry {
    const char* label;
    std::int16_t number;
};
inline constexpr SystemColorEntry kSystemColors[] = {
    {"Window text", 8},       {"Window", 5},         {"Highlight text", 14},     {"Highlight", 13},
    {"Menu text", 7},         {"Menu", 4},           {"Button text", 18},        {"Button", 15},
    {"Button highlight", 20}, {"Button shadow", 16}, {"Other system color", -1}, {"Custom color", -2},
};

/// A control's colour value for a system colour: the 32-bit number with its top bit set, in decimal.
std::string SystemColorValue(std::int16_t number);

/// The value that a list item stands for: its text up to the first "=", without the blanks before it.
std::string_view ItemValue(std::string_view item);

}  // namespace editor
