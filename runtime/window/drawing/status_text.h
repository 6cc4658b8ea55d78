// A message that divides the status bar: "/200/n/Ready/-/ /Line 1/" makes one part of 20 columns without a
// border, and one for the rest of the bar. A backslash may take the slash's place.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime::display {

struct StatusPart {
    /// In tenths of a column; nothing for the rest of the bar.
    std::optional<int> width;
    bool hasBorder;
    std::string text;

    friend bool operator==(const StatusPart&, const StatusPart&) = default;
};

/// At most 20. Nothing for a message that does not begin with one of the delimiters.
std::optional<std::vector<StatusPart>> ParseStatusParts(std::string_view message);

}  // namespace runtime::display
