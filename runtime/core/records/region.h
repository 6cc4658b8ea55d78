// Resizing something that lies inside an object. Every growth and every cut goes through here, so that
// the length words of all that encloses it stay right.
#pragma once

#include <array>
#include <vector>

#include "runtime/core/base/object_pools.h"
#include "runtime/core/records/record_chain.h"

namespace runtime {

/// A stretch of a pool object: a section of a panel, the window list, the font list. Take it afresh for
/// each change, since it does not notice what is resized through another one.
class Region {
public:
    /// Where in the object the 16-bit words lie that count this stretch, the object's own length
    /// aside. All lie before the stretch; 0 is an unused place.
    using LengthWords = std::array<std::size_t, 3>;

    Region() = default;
    Region(PoolObject object, std::size_t start, std::size_t size, LengthWords lengthWords = {})
        : object_(object), start_(start), size_(size), lengthWords_(lengthWords) {}

    common::Bytes bytes() const { return common::Slice(object_.bytes(), start_, size_); }
    WordList words() const { return WordList(bytes()); }
    Record recordAt(std::size_t offset) const { return RecordAt(bytes(), offset); }
    std::vector<std::size_t> recordOffsets() const { return RecordOffsets(bytes()); }

    /// Each of these that answers false has found no room, and changed nothing.

    /// Opens a gap of zero bytes.
    [[nodiscard]] bool insert(std::size_t offset, std::size_t count);
    void erase(std::size_t offset, std::size_t count);

    /// Makes a record that is all zero but for its lengths.
    [[nodiscard]] bool insertRecord(std::size_t offset, RecordShape shape);

    /// Lengthens, with zero bytes, each part of the record that is shorter than wanted. None shrinks.
    [[nodiscard]] bool growRecord(std::size_t offset, RecordShape wanted);

    void eraseRecord(std::size_t offset);

private:
    void account(std::ptrdiff_t growth);

    PoolObject object_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
    LengthWords lengthWords_{};
};

/// Lays an empty record of this shape over `bytes`, which must be zero and long enough.
Record FormatRecord(common::Bytes bytes, RecordShape shape);

}  // namespace runtime
