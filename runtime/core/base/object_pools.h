// Where loaded things live: panels in up to 20 pools; the window list, the font and colour lists and
// the menus in the record store. Each is a block of 64 KB in which objects lie back to back, every
// one beginning with its 16-bit length. Resizing or deleting an object moves those behind it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"

namespace runtime {

inline constexpr std::size_t kLongestObject = 65535;

/// Names an object, or nothing. It stays right however the object moves, and turns into nothing when
/// the object is deleted, so it may be kept for any time.
class PoolObject {
public:
    PoolObject() = default;

    /// The object where it lies now, its length word first; empty for nothing. Good only until an
    /// object is next resized or deleted.
    common::Bytes bytes() const;

    explicit operator bool() const { return !bytes().empty(); }
    friend bool operator==(PoolObject, PoolObject) = default;

private:
    friend class ObjectTable;

    std::uint32_t place_ = 0;
    std::uint32_t serial_ = 0;
};

/// A zeroed object of `size` bytes, length word included, in the first pool that is empty or keeps
/// 16 KB free beside it for objects to grow into. Nothing when there is no such pool.
[[nodiscard]] PoolObject AllocateObject(std::size_t size);

/// Makes the next allocation take a pool that holds nothing.
void SetNewPoolFlag();

/// A zeroed object at the end of the record store, or nothing if less than 4 KB would stay free.
[[nodiscard]] PoolObject AppendRecord(std::size_t size);

/// Whether the object's block has room for `count` more bytes. The user is told when the object itself
/// would become too long.
[[nodiscard]] bool CanGrowObject(PoolObject object, std::size_t count);

/// Opens a gap of zero bytes at `position`. False, with nothing changed, unless `CanGrowObject`.
[[nodiscard]] bool GrowObject(PoolObject object, std::size_t position, std::size_t count);

/// Cuts out the bytes at `position`.
void ShrinkObject(PoolObject object, std::size_t position, std::size_t count);

void DeleteObject(PoolObject object);

/// A copy of an object, for undoing a change of several steps when a late one finds no room.
class ObjectBackup {
public:
    explicit ObjectBackup(PoolObject object)
        : object_(object), bytes_(object.bytes().begin(), object.bytes().end()) {}

    /// No other object of its block may have grown meanwhile.
    void restore() const;

private:
    PoolObject object_;
    common::ByteBuffer bytes_;
};

/// Walks the objects of all pools in order: the first for nothing, and nothing after the last.
PoolObject NextObject(PoolObject object = {});

/// Walks the record store in the same way. Its first two records are always the two lists below.
PoolObject NextRecord(PoolObject record = {});

/// Each of these holds its length, a word that tells which it is, and then the list.
inline constexpr std::size_t kListHeadSize = 4;
PoolObject WindowListRecord();
PoolObject ResourceListRecord();

/// Deletes every object, and releases the pools and the record store.
void FreeAllPools();

}  // namespace runtime
