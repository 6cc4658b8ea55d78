// How the caption of a menu item is shown by the system.
#pragma once

#include <string>
#include <string_view>

namespace runtime::display {

/// '~' marks the mnemonic, and an '&' that stands alone is shown as itself. For an item with a key, the
/// text after two blanks, or after ".." and a blank, is the key's name, aligned right.
std::string MenuItemText(std::string_view caption, bool hasKey);

}  // namespace runtime::display
