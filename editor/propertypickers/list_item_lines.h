// A list's items as the items picker shows them, one a line, and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace editor {

struct ListItemLines {
    /// Each item of the value as a line of its length, ended by CR LF.
    std::string text;
    /// How many bytes of the value the lines show: whole items, as many as the room takes.
    std::size_t shownBytes;
};

ListItemLines ShowListItems(std::string_view value, std::size_t itemLength, std::size_t room);

/// The items that the lines give, each cut or padded to its length, followed by the items that were not
/// shown. A last line that is empty (blank) is no item.
std::string ListItemsFromLines(std::string_view text, std::size_t itemLength, std::string_view notShown);

}  // namespace editor
