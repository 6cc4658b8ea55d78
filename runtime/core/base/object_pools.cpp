#include "runtime/core/base/object_pools.h"

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/core/base/memory.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime {
namespace {

using LengthWord = std::uint16_t;

constexpr std::size_t kBlockSize = 65536;
/// The last object of a block is always followed by a length of zero.
constexpr std::size_t kBlockCapacity = kBlockSize - sizeof(LengthWord);
constexpr std::size_t kPoolCount = 20;
constexpr std::size_t kPoolReserve = 16384;
constexpr std::size_t kRecordStoreReserve = 4096;
constexpr std::int16_t kWindowListMark = -1;
constexpr std::int16_t kResourceListMark = -2;

/// A pool or the record store.
struct Block {
    Memory memory;
    std::size_t used = 0;
    std::vector<PoolObject> objects;

    bool hasRoom(std::size_t size, std::size_t reserve) const { return size + reserve <= kBlockSize - used; }
};

}  // namespace

/// Knows where each object lies now. This is what lets a `PoolObject` outlast a move.
class ObjectTable {
public:
    struct Entry {
        std::uint32_t serial = 0;  // 0 while the entry is free.
        Block* block = nullptr;
        common::Bytes bytes;
    };

    PoolObject add(Block& block, common::Bytes bytes) {
        auto entry = std::ranges::find(entries_, 0u, &Entry::serial);
        if (entry == entries_.end()) entry = entries_.emplace(entry);
        *entry = {++lastSerial_, &block, bytes};

        PoolObject object;
        object.place_ = entry - entries_.begin();
        object.serial_ = entry->serial;
        return object;
    }

    /// Null when the object is gone.
    Entry* find(PoolObject object) {
        const bool lives = object.serial_ != 0 && entries_[object.place_].serial == object.serial_;
        return lives ? &entries_[object.place_] : nullptr;
    }

    void remove(PoolObject object) { entries_[object.place_] = {}; }

private:
    std::vector<Entry> entries_;
    std::uint32_t lastSerial_ = 0;
};

namespace {

struct Pools {
    std::array<Block, kPoolCount> pools;
    Block recordStore;
    ObjectTable table;
    bool wantsNewPool = false;
} state;

/// Nothing when the block's memory cannot be had.
PoolObject Append(Block& block, std::size_t size) {
    assert(size >= sizeof(LengthWord) && block.used + size <= kBlockCapacity);
    if (!block.memory) block.memory = AllocMemory(kBlockSize);
    if (!block.memory) return {};

    const common::Bytes bytes(block.memory.get() + block.used, size);
    common::Store<LengthWord>(bytes, 0, size);
    block.used += size;
    return block.objects.emplace_back(state.table.add(block, bytes));
}

/// Moves everything in the block from `position` of the object on by `distance`, leaving zeros in the
/// space that it frees. This is the only place where objects move.
void MoveTail(ObjectTable::Entry& entry, std::size_t position, std::ptrdiff_t distance) {
    Block& block = *entry.block;
    std::uint8_t* const tail = entry.bytes.data() + position;
    std::uint8_t* const end = block.memory.get() + block.used;
    std::memmove(tail + distance, tail, end - tail);
    std::fill_n(distance > 0 ? tail : end + distance, std::abs(distance), 0);
    block.used += distance;

    for (const PoolObject other : block.objects) {
        common::Bytes& bytes = state.table.find(other)->bytes;
        if (bytes.data() > entry.bytes.data()) bytes = {bytes.data() + distance, bytes.size()};
    }
    entry.bytes = {entry.bytes.data(), entry.bytes.size() + distance};
    if (!entry.bytes.empty()) common::Store<LengthWord>(entry.bytes, 0, entry.bytes.size());
}

Block& RecordStore() {
    Block& store = state.recordStore;
    if (!store.objects.empty()) return store;
    for (const std::int16_t mark : {kWindowListMark, kResourceListMark}) {
        const PoolObject list = Append(store, kListHeadSize);
        if (!list) break;
        common::Store(list.bytes(), sizeof(LengthWord), mark);
    }
    return store;
}

/// The object behind `object` in `block`; the block's first when `object` is not in it.
PoolObject NextIn(const Block& block, PoolObject object) {
    const auto found = std::ranges::find(block.objects, object);
    const auto next = found == block.objects.end() ? block.objects.begin() : found + 1;
    return next == block.objects.end() ? PoolObject() : *next;
}

void Release(Block& block) {
    for (const PoolObject object : block.objects) state.table.remove(object);
    block = {};
}

}  // namespace

common::Bytes PoolObject::bytes() const {
    const ObjectTable::Entry* entry = state.table.find(*this);
    return entry != nullptr ? entry->bytes : common::Bytes();
}

PoolObject AllocateObject(std::size_t size) {
    const bool mayShare = !std::exchange(state.wantsNewPool, false);
    if (size > kBlockCapacity) return {};
    for (Block& pool : state.pools) {
        if (pool.used == 0 || (mayShare && pool.hasRoom(size, kPoolReserve))) return Append(pool, size);
    }
    return {};
}

void SetNewPoolFlag() {
    state.wantsNewPool = true;
}

PoolObject AppendRecord(std::size_t size) {
    Block& store = RecordStore();
    const bool fits =
        !store.objects.empty() && size <= kBlockCapacity && store.hasRoom(size, kRecordStoreReserve);
    return fits ? Append(store, size) : PoolObject();
}

bool CanGrowObject(PoolObject object, std::size_t count) {
    const ObjectTable::Entry* entry = state.table.find(object);
    if (entry == nullptr) return false;
    if (count > kLongestObject - entry->bytes.size()) {
        display::RuntimeMessageBox("object length will exceed 64k", "Fatal memory error");
        return false;
    }
    return count <= kBlockCapacity - entry->block->used;
}

bool GrowObject(PoolObject object, std::size_t position, std::size_t count) {
    if (!CanGrowObject(object, count)) return false;
    assert(position >= sizeof(LengthWord) && position <= object.bytes().size());
    if (count > 0) MoveTail(*state.table.find(object), position, static_cast<std::ptrdiff_t>(count));
    return true;
}

void ShrinkObject(PoolObject object, std::size_t position, std::size_t count) {
    assert(position >= sizeof(LengthWord) && common::Holds(object.bytes(), position, count));
    if (count > 0) MoveTail(*state.table.find(object), position + count, -static_cast<std::ptrdiff_t>(count));
}

void DeleteObject(PoolObject object) {
    ObjectTable::Entry* entry = state.table.find(object);
    if (entry == nullptr) return;
    MoveTail(*entry, entry->bytes.size(), -std::ssize(entry->bytes));
    std::erase(entry->block->objects, object);
    state.table.remove(object);
}

void ObjectBackup::restore() const {
    ObjectTable::Entry* entry = state.table.find(object_);
    if (entry == nullptr) return;
    const std::ptrdiff_t growth = std::ssize(bytes_) - std::ssize(entry->bytes);
    assert(entry->block->used + growth <= kBlockCapacity);
    MoveTail(*entry, entry->bytes.size(), growth);
    common::CopyClipped(entry->bytes, bytes_);
}

PoolObject NextObject(PoolObject object) {
    const ObjectTable::Entry* entry = state.table.find(object);
    const std::size_t first = entry != nullptr ? entry->block - state.pools.data() : 0;
    for (const Block& pool : std::span(state.pools).subspan(first)) {
        if (const PoolObject next = NextIn(pool, object)) return next;
    }
    return {};
}

PoolObject NextRecord(PoolObject record) {
    return NextIn(RecordStore(), record);
}

PoolObject WindowListRecord() {
    return NextRecord();
}

PoolObject ResourceListRecord() {
    return NextRecord(WindowListRecord());
}

void FreeAllPools() {
    std::ranges::for_each(state.pools, Release);
    Release(state.recordStore);
}

}  // namespace runtime
