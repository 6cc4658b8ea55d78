// Where a file name leads when option "?DIR" lists directories, separated by semicolons.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime {

/// A longer name, as given or with a directory in front, names no file.
inline constexpr std::size_t kLongestFileName = 260;

/// `name` in each listed directory, in order. Nothing when there is no list, or when `name` has a
/// directory or drive of its own.
std::optional<std::vector<std::string>> SearchListFor(const std::string& name);

/// The paths at which opening `name` is tried: those of the search list, or else `name` itself.
std::vector<std::string> PathsToTry(const std::string& name);

/// The path at which `name` is created: the first of those.
std::string CreationPath(const std::string& name);

}  // namespace runtime
