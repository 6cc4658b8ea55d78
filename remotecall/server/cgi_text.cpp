#include "remotecall/server/cgi_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/padded_text.h"
#include "remotecall/base/sections.h"

namespace remotecall {
namespace {

constexpr std::array kSections{"CGI",    "Form Literal", "Extra Headers",
                               "Accept", "System",       "RPC Form External"};

/// The first value that is not empty, each section's first line with this `start` being considered.
/// Nothing when no line has that start.
std::optional<std::string_view> FindValue(std::string_view profile, std::string_view start,
                                          std::size_t nameLength) {
    std::optional<std::string_view> value;
    for (const char* section : kSections) {
        const std::vector<std::string_view> lines = SectionLines(profile, section);
        const auto line = std::ranges::find_if(lines, [&](std::string_view text) {
            return !text.empty() && StartsWithIgnoringCase(text, start);
        });
        if (line == lines.end()) continue;

        const std::size_t equals = line->find('=', nameLength);
        value = equals == std::string_view::npos ? "" : line->substr(equals + 1);
        if (!value->empty()) break;
    }
    return value;
}

}  // namespace

std::string_view FindCgiValue(std::string_view profile, std::string_view name) {
    if (const auto exact = FindValue(profile, std::string(name) + '=', name.size())) return *exact;
    return FindValue(profile, name, name.size()).value_or("");
}

std::string_view CgiOutputText(std::string_view field) {
    return field.substr(0, std::max<std::size_t>(common::TrimmedLength(field), 1) + 1);
}

}  // namespace remotecall
