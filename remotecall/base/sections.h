// Text laid out as an INI file: the configuration, and the profile of a CGI request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace remotecall {

std::string UpperCased(std::string_view text);

bool StartsWithIgnoringCase(std::string_view text, std::string_view start);

/// The whole lines, without their ends, from the first header "[name]" to the next header.
std::vector<std::string_view> SectionLines(std::string_view text, std::string_view name);

/// A line "key=value, remark" of a list in the configuration.
struct ListEntry {
    /// Everything before the first "=", blanks included.
    std::string_view key;
    /// Without leading blanks; empty when there is no "=".
    std::string_view value;
};

ListEntry SplitEntry(std::string_view line);

/// Whether a line with this key is blank or a comment.
bool IsIgnoredKey(std::string_view key);

}  // namespace remotecall
