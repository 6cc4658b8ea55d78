#pragma once

#include <optional>

#include "common/bytes.h"
#include "common/handles.h"

namespace sockmsg {

/// Gives `block` the size `size`, or allocates it when it is null. Answers its handle, or null when
/// memory fails, and then `block` is as it was.
[[nodiscard]] HGLOBAL ResizeBlock(HGLOBAL block, std::size_t size);

/// A run of bytes in global memory that grows at its back and shrinks at both ends. Unlike a vector
/// it survives running out of memory. Growing invalidates every view of it.
class GlobalBuffer {
public:
    common::Bytes bytes() const { return storage_.subspan(begin_, end_ - begin_); }
    HGLOBAL handle() const { return block_.get(); }

    /// Adds `count` bytes of no particular value and answers them; nothing when memory fails.
    [[nodiscard]] std::optional<common::Bytes> grow(std::size_t count);

    /// `count` must not exceed the size.
    void dropFront(std::size_t count);
    void dropBack(std::size_t count);

private:
    [[nodiscard]] bool reserve(std::size_t capacity);

    common::GlobalMemory block_;
    common::Bytes storage_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace sockmsg
