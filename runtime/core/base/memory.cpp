#include "runtime/core/base/memory.h"

#include <tuple>

#include "common/handles.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime {

void FreeMemory(std::uint8_t* address) {
    const common::GlobalMemory block(::GlobalHandle(address));
    ::GlobalUnlock(block.get());
}

Memory AllocMemory(std::size_t size, std::uint16_t count) {
    const std::uint64_t total = std::uint64_t{size} * count;
    if (total == 0) return {};

    common::GlobalMemory block(total <= SIZE_MAX ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, total)
                                                 : nullptr);
    Memory memory(block ? static_cast<std::uint8_t*>(::GlobalLock(block.get())) : nullptr);
    if (memory) {
        std::ignore = block.detach();
    } else {
        display::RuntimeMessageBox("$Abort?", "$malloc failed");
    }
    return memory;
}

}  // namespace runtime
