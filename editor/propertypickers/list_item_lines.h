// A list's items as the items picker shows them, one a line, and back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

struct ListItemLines {
    /// Each item of the value as a line of its length, ended by CR LF.
    std::string text;
    /// How many bytes of the value the lines show: whole items, as many as the room takes.
    std::size_t shownBytes;
};

/// A list that the system fills (its value begins with a source word such as "FONTLIST") shows its value
/// as one line.
ListItemLines ShowListItems(std::string_view value, std::size_t itemLength, std::size_t room);

/// The items that the lines give, each padded to its length, followed by the items that were not shown.
/// A last line that is empty (blank) is no item. A first line that begins with a source word gives that
/// line, the value of a list that the system fills. Nothing when a line is longer than an item, or when
/// such a word has lines that are not blank under it.
std::optional<std::string> ListItemsFromLines(std::string_view text, std::size_t itemLength,
                                              std::string_view notShown);

}  // namespace editor
