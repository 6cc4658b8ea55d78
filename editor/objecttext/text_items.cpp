#include "editor/objecttext/text_items.h"

#include <algorithm>

#include "common/padded_text.h"
#include "runtime/fields/input/list_sources.h"

namespace editor {

std::string JoinedByCommas(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (&item != &items.front()) text += ',';
        text += item;
    }
    return text;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<char> FindMnemonic(std::string_view text) {
    for (std::size_t at = text.find('~'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('~', at + 1)) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next > ' ') return static_cast<char>(common::UpperCaseChar(next));
    }
    return std::nullopt;
}

bool IsListPicture(std::string_view expandedPicture) {
    const char first = common::UpperCaseChar(expandedPicture.empty() ? 'X' : expandedPicture.front());
    return first == 'X' || first == 'A';
}

bool NamesListSource(std::string_view value) {
    return runtime::ListSourceKind(value) != runtime::ListSource::Items;
}

std::optional<std::string> ListItemsValue(std::string_view text, std::size_t itemLength) {
    if (NamesListSource(text)) {
        // The system fills such a list: whatever follows the word would be lost.
        const std::string_view word = runtime::ListSourceWord(text);
        if (text.substr(word.size()).find_first_not_of(" ,") != std::string_view::npos) return std::nullopt;
        return std::string(word);
    }
    if (itemLength == 0) itemLength = kDefaultItemLength;
    std::string value;
    for (const std::string_view item : SplitAtCommas(text)) {
        if (value.size() + itemLength > kListRoom) break;
        std::string slot(item.substr(0, itemLength));
        slot.resize(itemLength, ' ');
        value += slot;
    }
    return value;
}

std::string ImageNamesValue(std::string_view text) {
    const std::size_t firstComma = text.find(',');
    std::string value(text.substr(0, std::min(firstComma, kFirstImageName)));
    value.resize(kFirstImageName, ' ');
    if (firstComma == std::string_view::npos) return value;
    const std::string_view afterFirst = text.substr(firstComma + 1);
    const std::size_t secondComma = afterFirst.find(',');
    std::string second(afterFirst.substr(0, std::min(secondComma, kSecondImageName)));
    second.resize(kSecondImageName, ' ');
    value += second;
    if (secondComma == std::string_view::npos) return value;
    std::string_view rest = afterFirst.substr(secondComma + 1);
    if (rest.ends_with(',')) rest.remove_suffix(1);
    return value + std::string(rest);
}

bool ImageNamesFit(std::string_view text) {
    const std::vector<std::string_view> names = SplitAtCommas(text);
    return names[0].size() <= kFirstImageName && (names.size() < 2 || names[1].size() <= kSecondImageName);
}

std::string ListItemsText(std::string_view value, std::size_t itemLength) {
    if (NamesListSource(value) || itemLength == 0) return std::string(common::Trimmed(value));
    std::vector<std::string> items;
    for (std::size_t start = 0; start < value.size(); start += itemLength)
        items.emplace_back(common::Trimmed(value.substr(start, itemLength)));
    return JoinedByCommas(items);
}

std::string ImageNamesText(std::string_view value) {
    const std::string first(common::Trimmed(value.substr(0, kFirstImageName)));
    const std::string second(
        common::Trimmed(value.substr(std::min(value.size(), kFirstImageName), kSecondImageName)));
    const std::string rest(
        common::Trimmed(value.substr(std::min(value.size(), kFirstImageName + kSecondImageName))));
    // Each name keeps its slot: an empty one shows as an empty item, unless no name follows it.
    std::vector<std::string> names{first, second, rest};
    while (!names.empty() && names.back().empty()) names.pop_back();
    return JoinedByCommas(names);
}

}  // namespace editor
