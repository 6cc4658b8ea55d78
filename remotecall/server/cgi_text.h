// The texts of a CGI request: the profile that it brings, and the fields of the page that answers it.
#pragma once

#include <string_view>

namespace remotecall {

/// The value of a variable; empty when there is none. A variable of exactly this name, in any section and
/// any letter case, hides those whose names only begin with it.
std::string_view FindCgiValue(std::string_view profile, std::string_view name);

/// A field's share of an output line: of its padding, one character is kept to part it from the next.
std::string_view CgiOutputText(std::string_view field);

}  // namespace remotecall
