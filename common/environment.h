#pragma once

#include <optional>
#include <string>

namespace common {

/// The whole value of an environment variable; nothing when it is not set or is empty.
std::optional<std::string> ReadEnvironment(const std::string& name);

}  // namespace common
