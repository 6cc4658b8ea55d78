#include "remotecall/files/safe_names.h"

#include <algorithm>
#include <array>

#include "common/padded_text.h"
#include "remotecall/base/sections.h"

namespace remotecall {
namespace {

constexpr std::string_view kSeparators = "\\/";
constexpr std::array<std::string_view, 7> kDevices{"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONIN$", "CONOUT$"};

/// Windows also counts the superscripts 1 to 3 as port numbers.
constexpr std::string_view kPortNumbers = "0123456789\xB9\xB2\xB3";

/// Windows disregards the extension, and blanks before it.
bool IsDevice(std::string_view part) {
    const std::string stem = UpperCased(common::Trimmed(part.substr(0, part.find('.'))));
    if (std::ranges::count(kDevices, stem) > 0) return true;
    if (stem.empty() || kPortNumbers.find(stem.back()) == std::string_view::npos) return false;
    const std::string kind = stem.substr(0, stem.size() - 1);
    return kind == "COM" || kind == "LPT";
}

/// Windows drops trailing blanks and full stops, so ".. " leads upwards too. True of an empty part.
bool IsNoName(std::string_view part) {
    return part != "." && part.find_first_not_of(". ") == std::string_view::npos;
}

}  // namespace

bool StaysInDirectory(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return false;
    for (;;) {
        const std::string_view part = name.substr(0, name.find_first_of(kSeparators));
        if (IsNoName(part) || IsDevice(part)) return false;
        if (part.size() == name.size()) return true;
        name.remove_prefix(part.size() + 1);
    }
}

}  // namespace remotecall
