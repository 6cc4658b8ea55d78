/*
 * Turns a list value of fixed-length items into CR LF lines and rebuilds the value from such
 * lines. What lies past `shownBytes` in the value is what the way back takes as `notShown`, so
 * items that found no room survive. A value that names a list source skips the item handling both
 * ways.
 */
#include "editor/propertypickers/list_item_lines.h"

#include <algorithm>
#include <vector>

#include "common/padded_text.h"
#include "editor/objecttext/text_items.h"

namespace editor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

ListItemLines ShowListItems(std::string_view value, std::size_t itemLength, std::size_t room) {
    ListItemLines lines{"", 0};
    if (NamesListSource(value)) {
        const std::string_view word = common::Trimmed(value);
        if (word.size() > room) return lines;
        return {std::string(word), value.size()};
    }
    if (itemLength == 0) return lines;
    const std::size_t lineLength = itemLength + kLineEnd.size();
    // Whole items only: 35 bytes with items of 10 hold three, but a room of 30 takes two lines of
    // 12, so `shownBytes` is 20.
    const std::size_t count = std::min(value.size() / itemLength, room / lineLength);
    for (std::size_t item = 0; item < count; ++item) {
        lines.text += value.substr(item * itemLength, itemLength);
        lines.text += kLineEnd;
    }
    lines.shownBytes = count * itemLength;
    return lines;
}

std::optional<std::string> ListItemsFromLines(std::string_view text, std::size_t itemLength,
                                              std::string_view notShown) {
    std::vector<std::string> lines(1);
    for (const char each : text) {
        if (each == '\n') continue;
        if (each == '\r') {
            lines.emplace_back();
            continue;
        }
        lines.back() += each;
    }
    // The system fills such a list: items typed under its word would be lost.
    if (NamesListSource(lines.front())) {
        if (!std::all_of(lines.begin() + 1, lines.end(), IsBlank)) return std::nullopt;
        return std::string(common::Trimmed(lines.front()));
    }
    // The last line end leaves an empty line, which goes; a blank line elsewhere becomes an item
    // of spaces.
    if (IsBlank(lines.back())) lines.pop_back();
    std::string items;
    for (std::string& line : lines) {
        if (common::TrimmedLength(line) > itemLength) return std::nullopt;
        line.resize(itemLength, ' ');
        items += line;
    }
    return items + std::string(notShown);
}

}  // namespace editor
