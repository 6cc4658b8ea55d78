// The display as a whole.
#pragma once

#include <cstdint>

namespace runtime::display {

enum class DisplayKind : std::int16_t { Windowed = 1, None = 4 };

DisplayKind GetDisplayKind();

/// The last step of a session: releases whatever the display holds, and then the pools.
void ShutdownWindowLayer();

}  // namespace runtime::display
