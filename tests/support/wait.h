#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Generous, since it is only ever used up by a test that fails.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(45);

/// Waits until `condition` holds, and answers whether it did in time. Tests never just sleep.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = kPatience);

}  // namespace support
