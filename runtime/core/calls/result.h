#pragma once

#include <cstdint>

namespace runtime {

/// What a function code answers in the first word of its block. A few codes answer other numbers
/// that are not failures, such as the kind of display.
enum class [[nodiscard]] Result : std::int16_t{
    /// Success, but the block's first word is the caller's data and stays as it is.
    BlockUntouched = -1,
    Ok = 0,
    /// Not found, not supported, not written, or the end of a walk.
    Failed = 1,
    /// Found, but it cannot be used in the way that was asked for.
    Refused = 2,
    NoMemory = 3,
    /// Done, but another panel's definition went to a scratch file to make room.
    SwappedOut = 4,
};

}  // namespace runtime
