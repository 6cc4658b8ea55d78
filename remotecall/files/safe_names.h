#pragma once

#include <string_view>

namespace remotecall {

/// Whether a name chosen by a peer can only mean an ordinary file in or below the current directory:
/// it has no drive, leading separator, ".." or device name.
bool StaysInDirectory(std::string_view name);

}  // namespace remotecall
