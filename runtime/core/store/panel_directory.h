// The directory at the front of a panel file, as bytes in memory. It knows nothing of files.
//
// Its entries are the free blocks, by offset, and then the members, by name. Free space is recorded but
// never used again: whatever is new or longer goes to the end of the file.
#pragma once

#include <optional>
#include <span>

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// A stretch of a panel file.
struct Extent {
    std::int64_t offset;
    std::int64_t size;

    std::int64_t end() const { return offset + size; }
};

#pragma pack(push, 1)

/// Precedes each member's data. The directory begins with one too, whose name is zero bytes.
struct MemberHeader {
    Name name;
    std::uint16_t length;
};
static_assert(sizeof(MemberHeader) == 10);

struct DirectoryEntry {
    Name name;
    std::int32_t offset;
    std::uint16_t length;  // Of a member's data, or of the whole of a free block.

    bool isFree() const { return IsUnset(name); }
    Extent block() const { return {offset, length + (isFree() ? 0 : std::int32_t{sizeof(MemberHeader)})}; }
};
static_assert(sizeof(DirectoryEntry) == 14);

struct DirectoryHead {
    MemberHeader header;
    std::int16_t entryCount;
    std::int32_t endOffset;  // Where the next member goes.
};
static_assert(sizeof(DirectoryHead) == 16);

#pragma pack(pop)

class PanelDirectory {
public:
    /// That of a new file: room for 100 entries.
    PanelDirectory();

    /// Nothing unless the bytes are a directory whose entries fit into it, in their order.
    static std::optional<PanelDirectory> parse(common::ByteBuffer bytes);

    common::ConstBytes bytes() const { return bytes_; }
    std::span<const DirectoryEntry> entries() const;
    std::int32_t endOffset() const { return head().endOffset; }

    /// Null when there is no such member.
    const DirectoryEntry* find(const Name& member) const;

    /// The first member whose name is greater, or null.
    const DirectoryEntry* after(const Name& member) const;

    /// The free block listed after the one at `offset`, or the first for an offset of 0. Null when there
    /// is none, or no free block lies at `offset`.
    const DirectoryEntry* freeAfter(std::int64_t offset) const;

    /// Whether something may be written at the end offset of a file of this size without harm.
    bool hasSoundEnd(std::int64_t fileSize) const;

    bool hasRoomForEntry() const;

    /// Whether it holds as many entries as a directory ever can.
    bool isAtItsLargest() const;

    /// Enters a new member, for which there must be room, or moves an old one, to the end offset.
    void placeAtEnd(const Name& member, std::uint16_t length);

    void setLength(const Name& member, std::uint16_t length);
    void remove(const Name& member);

    /// Where a free block goes among the entries, and whether it joins the entry that is there.
    struct FreePlace {
        std::size_t index;
        bool merges;
    };
    FreePlace placeForFreeBlock(Extent block) const;

    /// Unless the block merges, there must be room.
    void addFreeBlock(Extent block, FreePlace place);

    /// The entry of the block that lies right behind the directory. There must be entries.
    const DirectoryEntry& firstInFile() const;

    /// Whether that block can be taken over without harm. A damaged entry may claim a neighbour's space.
    bool canGrowOverFirstBlock() const;

    /// Records that this block has moved to the end offset, and takes over the space that it leaves.
    void growOverFirstBlock();

private:
    explicit PanelDirectory(common::ByteBuffer bytes) : bytes_(std::move(bytes)) {}

    DirectoryHead head() const { return common::Load<DirectoryHead>(bytes_); }
    DirectoryHead& editHead() { return common::Overlay<DirectoryHead>(bytes_); }
    DirectoryEntry& edit(const DirectoryEntry& entry) { return const_cast<DirectoryEntry&>(entry); }
    const DirectoryEntry* firstNotBefore(const Name& member) const;
    void insert(std::size_t place, const DirectoryEntry& entry);

    common::ByteBuffer bytes_;
};

}  // namespace runtime
