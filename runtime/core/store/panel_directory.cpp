/*
 * Keeps the directory of a panel file in memory: a head and a sorted table of entries that say
 * where each member and each free block lies. Lookups halve the table, so every change must keep
 * its order, with the free blocks first and the names after them. New members are placed at the
 * end offset, and freed space becomes an entry or joins a neighbour. When the table is full, it
 * can take over the space of the first block behind it. Only the directory changes here; no
 * member's bytes are moved.
 */
#include "runtime/core/store/panel_directory.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr std::size_t kEntriesOfNewFile = 100;
constexpr std::size_t kLargestDirectory = 32767;
constexpr std::int64_t kMergedBlockLimit = 32758;

constexpr std::size_t SizeFor(std::size_t entryCount) {
    return sizeof(DirectoryHead) + entryCount * sizeof(DirectoryEntry);
}

/// Names are ordered as unsigned bytes. The free blocks come first, and among them what follows the zero
/// byte of a name does not count, so that a new one may go anywhere there.
std::string_view SortKey(const DirectoryEntry& entry) {
    return entry.isFree() ? std::string_view() : entry.name.whole();
}

}  // namespace

PanelDirectory::PanelDirectory() : bytes_(SizeFor(kEntriesOfNewFile)) {
    // The stated length leaves out the member header. The first member will start directly behind
    // the directory.
    editHead().header.length = bytes_.size() - sizeof(MemberHeader);
    editHead().endOffset = std::ssize(bytes_);
}

std::optional<PanelDirectory> PanelDirectory::parse(common::ByteBuffer bytes) {
    // The count must be tested for being negative before `SizeFor` takes it, as it would turn into
    // a huge unsigned number and could wrap round to a size that fits.
    const auto head = common::Load<DirectoryHead>(bytes);
    const bool fits =
        head.header.name == Name{} && head.entryCount >= 0 && SizeFor(head.entryCount) <= bytes.size();
    if (!fits) return std::nullopt;
    // Entries are sought by halving, which among entries out of order finds one and then not again.
    PanelDirectory directory(std::move(bytes));
    if (!std::ranges::is_sorted(directory.entries(), {}, SortKey)) return std::nullopt;
    return directory;
}

// A view into the buffer. Pointers to entries do not outlive a change that shifts or resizes it.
std::span<const DirectoryEntry> PanelDirectory::entries() const {
    return {reinterpret_cast<const DirectoryEntry*>(bytes_.data() + sizeof(DirectoryHead)),
            static_cast<std::size_t>(head().entryCount)};
}

const DirectoryEntry* PanelDirectory::firstNotBefore(const Name& member) const {
    return std::to_address(std::ranges::lower_bound(entries(), member.whole(), {}, SortKey));
}

const DirectoryEntry* PanelDirectory::find(const Name& member) const {
    const DirectoryEntry* entry = firstNotBefore(member);
    // An empty name has the same sort key as the free blocks, so a match must also not be free.
    const bool found = entry != std::to_address(entries().end()) && entry->name == member && !entry->isFree();
    return found ? entry : nullptr;
}

// The name need not exist: with A, C and E, both A and B lead to C. An empty name leads to the
// first member.
const DirectoryEntry* PanelDirectory::after(const Name& member) const {
    const auto all = entries();
    const auto next = std::ranges::partition_point(
        all, [&](const DirectoryEntry& entry) { return entry.isFree() || SortKey(entry) <= member.whole(); });
    return next != all.end() ? &*next : nullptr;
}

// Steps through the free blocks, with 0 for the first. The last offset is looked up again each
// time, and one that is no longer there ends the walk.
const DirectoryEntry* PanelDirectory::freeAfter(std::int64_t offset) const {
    const auto all = entries();
    const auto freeBlocks = all.first(std::ranges::find_if_not(all, &DirectoryEntry::isFree) - all.begin());
    auto next = freeBlocks.begin();
    if (offset != 0) {
        // By value: a reference to a member of a packed entry may be misaligned.
        next =
            std::ranges::find(freeBlocks, offset, [](const DirectoryEntry& entry) { return entry.offset; });
        if (next != freeBlocks.end()) ++next;
    }
    return next != freeBlocks.end() ? &*next : nullptr;
}

bool PanelDirectory::hasSoundEnd(std::int64_t fileSize) const {
    // New members are written from the end offset on. With an end offset of 4000 in a file of 5000
    // bytes, a block that ends at 4200 would be damaged, while one that ends at 6000 is not wholly
    // in the file and does not count.
    const auto wouldBeOverwritten = [&](const DirectoryEntry& entry) {
        return entry.block().end() > endOffset() && entry.block().end() <= fileSize;
    };
    return endOffset() >= std::ssize(bytes_) && endOffset() <= fileSize &&
           std::ranges::none_of(entries(), wouldBeOverwritten);
}

bool PanelDirectory::hasRoomForEntry() const {
    return SizeFor(entries().size() + 1) <= bytes_.size();
}

bool PanelDirectory::isAtItsLargest() const {
    return SizeFor(entries().size() + 1) > kLargestDirectory;
}

void PanelDirectory::insert(std::size_t place, const DirectoryEntry& entry) {
    // The buffer keeps its size: the entries behind the place move up and as many bytes drop off
    // the end. Without room, those would belong to the last entry. The added entry must not lie in
    // the buffer itself.
    assert(hasRoomForEntry());
    const common::ConstBytes added = common::BytesOf(entry);
    bytes_.insert(bytes_.begin() + SizeFor(place), added.begin(), added.end());
    bytes_.resize(bytes_.size() - added.size());
    ++editHead().entryCount;
}

void PanelDirectory::placeAtEnd(const Name& member, std::uint16_t length) {
    const DirectoryEntry placed{member, endOffset(), length};
    // An existing entry simply gets the new place, and its old extent is forgotten here. A new
    // name needs room for an entry.
    if (const DirectoryEntry* old = find(member)) {
        edit(*old) = placed;
    } else {
        insert(firstNotBefore(member) - entries().data(), placed);
    }
    editHead().endOffset = placed.block().end();
}

void PanelDirectory::setLength(const Name& member, std::uint16_t length) {
    // The member must exist, as the result of `find` is used untested.
    edit(*find(member)).length = length;
}

void PanelDirectory::remove(const Name& member) {
    const auto start = bytes_.begin() + SizeFor(find(member) - entries().data());
    bytes_.erase(start, start + sizeof(DirectoryEntry));
    // Fills up at the end what was cut out, so the directory keeps its size in the file.
    bytes_.resize(bytes_.size() + sizeof(DirectoryEntry));
    --editHead().entryCount;
}

PanelDirectory::FreePlace PanelDirectory::placeForFreeBlock(Extent block) const {
    std::size_t index = 0;
    for (const DirectoryEntry& entry : entries()) {
        if (!entry.isFree()) break;
        const Extent other = entry.block();
        const bool touches = block.end() == other.offset || other.end() == block.offset;
        // Tested before the offset below, since the block may end just where the next free one
        // starts. Sizes of 20000 and 12757 may merge, as 32757 is below the limit; 20000 and 12758
        // may not.
        if (touches && block.size + other.size < kMergedBlockLimit) return {index, true};
        if (other.offset > block.offset) break;
        ++index;
    }
    // The index keeps the free blocks in file order. With free blocks at 1000 and 2000 that do not
    // touch it, one at 1500 gets index 1.
    return {index, false};
}

void PanelDirectory::addFreeBlock(Extent block, FreePlace place) {
    // The block of the very longest members does not fit the word. Its last bytes go unrecorded.
    DirectoryEntry freed{
        .offset = static_cast<std::int32_t>(block.offset),
        .length = static_cast<std::uint16_t>(std::min<std::int64_t>(block.size, UINT16_MAX))};
    // The place must come from `placeForFreeBlock` on the same directory. Without a merge a new
    // entry is needed, and so room for it.
    if (!place.merges) return insert(place.index, freed);

    DirectoryEntry& neighbour = edit(entries()[place.index]);
    if (freed.offset < neighbour.offset) neighbour.offset = freed.offset;
    neighbour.length += freed.length;
}

const DirectoryEntry& PanelDirectory::firstInFile() const {
    // There must be at least one entry.
    return *std::ranges::min_element(entries(), {}, [](const DirectoryEntry& entry) { return entry.offset; });
}

bool PanelDirectory::canGrowOverFirstBlock() const {
    if (entries().empty()) return false;
    const Extent block = firstInFile().block();
    // The block itself is counted too, so exactly one entry may start before its end. If the first
    // block covers 3000 to 3400, another at 3200 rules growing out.
    const auto startsInIt = [&](const DirectoryEntry& entry) { return entry.offset < block.end(); };
    return block.offset >= std::ssize(bytes_) && block.size > 0 &&
           std::ranges::count_if(entries(), startsInIt) == 1;
}

void PanelDirectory::growOverFirstBlock() {
    // Taken by value first, because once its offset changes, `firstInFile` may name another block.
    // If the block covers 3000 to 3400 and the end offset is 9000, its entry moves to 9000, the
    // end to 9400, and the directory now reaches to 3400.
    const Extent left = firstInFile().block();
    edit(firstInFile()).offset = endOffset();
    editHead().endOffset += left.size;
    bytes_.resize(std::min<std::int64_t>(left.end(), kLargestDirectory));
    editHead().header.length = bytes_.size() - sizeof(MemberHeader);
}

}  // namespace runtime
