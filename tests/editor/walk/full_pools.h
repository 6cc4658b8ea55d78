// The runtime's pools taken up to the last byte, for the editor's answer when a copy finds no room.
#pragma once

#include <vector>

#include "runtime/core/base/object_pools.h"

namespace editor {

/// Takes every pool's room, down to the smallest objects, and gives it back when it goes.
class FullPools {
    /// Its length word alone.
    static constexpr std::size_t kSmallestObject = 2;

public:
    FullPools() {
        for (std::size_t size = 65534; size >= kSmallestObject; size /= 2) {
            while (const runtime::PoolObject object = runtime::AllocateObject(size)) taken_.push_back(object);
        }
    }
    ~FullPools() {
        for (const runtime::PoolObject object : taken_) runtime::DeleteObject(object);
    }
    FullPools(const FullPools&) = delete;
    FullPools& operator=(const FullPools&) = delete;

private:
    std::vector<runtime::PoolObject> taken_;
};

}  // namespace editor
