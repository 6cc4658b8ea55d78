#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace support {

/// Ends the process as failed unless `condition` holds: for set-up that a test cannot do without.
inline void Require(bool condition, const std::string& what) {
    if (condition) return;
    std::printf("Could not %s.\n", what.c_str());
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace support
