#pragma once

#include <cstddef>
#include <cstdint>

#include "common/owner.h"

namespace runtime {

void FreeMemory(std::uint8_t* address);

using Memory = common::Owner<std::uint8_t*, common::Calls<FreeMemory>>;

/// `size` x `count` zero bytes of global memory, locked for all their life. When they cannot be had
/// the user is asked whether to abort, and the answer is empty if they decline.
[[nodiscard]] Memory AllocMemory(std::size_t size, std::uint16_t count = 1);

}  // namespace runtime
