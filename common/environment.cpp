#include "common/environment.h"

#include <windows.h>

namespace common {

std::optional<std::string> ReadEnvironment(const std::string& name) {
    std::string value;
    DWORD length = ::GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    while (length > value.size()) {
        value.resize(length);
        length = ::GetEnvironmentVariableA(name.c_str(), value.data(), value.size());
    }
    if (length == 0) return std::nullopt;
    value.resize(length);
    return value;
}

}  // namespace common
