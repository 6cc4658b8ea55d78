#include "remotecall/base/sections.h"

#include <algorithm>

#include "common/padded_text.h"
#include "remotecall/base/fields.h"

namespace remotecall {
namespace {

/// Removes the first line from `text`. A line ends with CR, LF or both.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

}  // namespace

std::string UpperCased(std::string_view text) {
    std::string raised(text);
    std::ranges::transform(raised, raised.begin(), common::UpperCaseChar<char>);
    return raised;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return common::EqualsIgnoringCase(text.substr(0, start.size()), start);
}

std::vector<std::string_view> SectionLines(std::string_view text, std::string_view name) {
    const std::string header = "[" + std::string(name) + "]";
    while (!text.empty()) {
        if (StartsWithIgnoringCase(TakeLine(text), header)) break;
    }
    std::vector<std::string_view> lines;
    while (!text.empty() && !text.starts_with('[')) lines.push_back(TakeLine(text));
    return lines;
}

ListEntry SplitEntry(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {line};

    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && IsBlankOrControl(value.front())) value.remove_prefix(1);
    return {line.substr(0, equals), value.substr(0, value.find(','))};
}

bool IsIgnoredKey(std::string_view key) {
    return std::ranges::all_of(key, IsBlankOrControl) || key.starts_with(';');
}

}  // namespace remotecall
