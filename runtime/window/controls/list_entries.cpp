#include "runtime/window/controls/list_entries.h"

#include "runtime/fields/pictures/text_helpers.h"

namespace runtime::display {
namespace {

constexpr std::string_view kTab = "\t";
constexpr std::string_view kTabInItem = "  ";

bool HasTabStops(Field field) {
    const SpecialFormat format = field.attributes().specialFormat;
    return format == SpecialFormat::TabStops || format == SpecialFormat::HorizontalScrolling;
}

std::string Replaced(std::string_view original, std::string_view from, std::string_view to) {
    std::string text(original);
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::vector<std::string> SplitItems(Field field, std::string_view items) {
    const std::size_t length = ItemLengthOf(field);
    std::vector<std::string> split;
    while (length > 0 && (items.size() >= length || !common::Trimmed(items).empty())) {
        split.push_back(Fitted(items, length));
        items = SubText(items, length);
    }
    return split;
}

std::string EntryOf(Field field, std::string_view item) {
    const std::size_t length = ItemLengthOf(field);
    item = common::Trimmed(item.substr(0, length));
    return Fitted(HasTabStops(field) ? Replaced(item, kTabInItem, kTab) : item, length);
}

std::string ItemOf(Field field, std::string_view entry) {
    return HasTabStops(field) ? Replaced(entry, kTab, kTabInItem) : std::string(entry);
}

}  // namespace runtime::display
