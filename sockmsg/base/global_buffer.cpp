#include "sockmsg/base/global_buffer.h"

#include <tuple>

#include "sockmsg/base/log.h"

namespace sockmsg {

HGLOBAL ResizeBlock(HGLOBAL block, std::size_t size) {
    return block ? ::GlobalReAlloc(block, size, GMEM_MOVEABLE) : ::GlobalAlloc(GMEM_MOVEABLE, size);
}

std::optional<common::Bytes> GlobalBuffer::grow(std::size_t count) {
    if (!common::Holds(storage_, end_, count)) {
        end_ = common::CopyClipped(storage_, bytes());
        begin_ = 0;
    }
    if (!common::Holds(storage_, end_, count) && !reserve(end_ + std::max(count, end_ / 2))) {
        return std::nullopt;
    }
    end_ += count;
    return bytes().last(count);
}

void GlobalBuffer::dropFront(std::size_t count) {
    assert(count <= bytes().size());
    begin_ += count;
}

void GlobalBuffer::dropBack(std::size_t count) {
    assert(count <= bytes().size());
    end_ -= count;
}

bool GlobalBuffer::reserve(std::size_t capacity) {
    const HGLOBAL resized = ResizeBlock(block_.get(), capacity);
    if (!resized) {
        Log("      MyAllocMem: Memory allocation error.");
        Log(" ***** ZLWSOCK Error");
        return false;
    }
    // A movable block keeps its address until it is next resized. Its handle usually stays too, but
    // the system may answer another one, and has then freed the old.
    if (resized != block_.get()) {
        std::ignore = block_.detach();
        block_ = common::GlobalMemory(resized);
    }
    storage_ = common::LockedMemory(resized).bytes();
    return true;
}

}  // namespace sockmsg
