#include "editor/propertypickers/list_item_lines.h"

#include <vector>

namespace editor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

ListItemLines ShowListItems(std::string_view value, std::size_t itemLength, std::size_t room) {
    ListItemLines lines{"", 0};
    if (itemLength == 0) return lines;
    const std::size_t lineLength = itemLength + kLineEnd.size();
    const std::size_t count = std::min(value.size() / itemLength, room / lineLength);
    for (std::size_t item = 0; item < count; ++item) {
        lines.text += value.substr(item * itemLength, itemLength);
        lines.text += kLineEnd;
    }
    lines.shownBytes = count * itemLength;
    return lines;
}

std::string ListItemsFromLines(std::string_view text, std::size_t itemLength, std::string_view notShown) {
    std::vector<std::string> lines(1);
    for (const char each : text) {
        if (each == '\n') continue;
        if (each == '\r') {
            lines.emplace_back();
            continue;
        }
        lines.back() += each;
    }
    if (IsBlank(lines.back())) lines.pop_back();
    std::string items;
    for (std::string& line : lines) {
        line.resize(itemLength, ' ');
        items += line;
    }
    return items + std::string(notShown);
}

}  // namespace editor
