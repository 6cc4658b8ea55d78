// The one entry of the tree control library, which the runtime calls for each of its controls.
#pragma once

#include <windows.h>

#include <cstdint>

namespace treecontrol {

/// Keeps the library's own module, in which its window class is registered.
void KeepLibraryInstance(HINSTANCE instance);

/// What the runtime asks, by `operation`: a control id (1000 and more) makes a control; the negative ones
/// pass a block, a notice or an event; 0 comes before the library is freed.
std::int32_t ControlEntry(std::uint32_t first, std::int32_t operation, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height, const void* a, const void* b, void* c);

}  // namespace treecontrol
