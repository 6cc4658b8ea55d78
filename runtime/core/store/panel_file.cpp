/*
 * Reads and changes the members of one panel file by way of a directory kept in memory. Operations
 * on members and free blocks run under an `Access`, which in lock mode locks the file and reads
 * the directory again; the private helpers count on it and open none themselves. A directory
 * change is made on a copy: new member data is written first, `commit()` then writes the copy to
 * the front of the file and adopts it, and space given up is zeroed last. Finding room for an
 * entry can move members, so offsets must be looked up again afterwards.
 */
#include "runtime/core/store/panel_file.h"

#include <tuple>

namespace runtime {

/// Spans one operation. In lock mode it holds the lock, and brings the directory up to date.
class PanelFile::Access {
public:
    explicit Access(PanelFile& owner) : owner_(owner), usable_(static_cast<bool>(owner.file_)) {
        if (!isLocked()) return;
        // The lock comes first: a directory read before it could be out of date by the time the
        // operation uses it.
        FileLock(owner_.file_);
        usable_ = owner_.readDirectory();
    }
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
    ~Access() {
        if (isLocked()) FileUnlock(owner_.file_);
    }

    explicit operator bool() const { return usable_; }

    /// Null when there is no such member, or the directory could not be read.
    const DirectoryEntry* find(const Name& member) const {
        return usable_ ? owner_.directory_.find(member) : nullptr;
    }

private:
    // Constructor and destructor must get the same answer, or lock and unlock would not pair up.
    // So `file_` and `mode_` must not be replaced while an `Access` to this object lives.
    bool isLocked() const { return owner_.file_ && owner_.mode_.shared; }

    PanelFile& owner_;
    bool usable_;
};

PanelFile::PanelFile(std::string name, OpenMode mode, File file)
    : name_(std::move(name)), mode_(mode), file_(std::move(file)) {}

std::optional<PanelFile> PanelFile::adopt(File file, const std::string& name, OpenMode mode) {
    if (!file) return std::nullopt;
    PanelFile opened(name, mode, std::move(file));
    // In lock mode the temporary `Access` locks, reads the directory and unlocks again before
    // `opened` is moved out.
    const bool hasDirectory = mode.shared ? static_cast<bool>(Access(opened)) : opened.readDirectory();
    return hasDirectory ? std::optional(std::move(opened)) : std::nullopt;
}

std::optional<PanelFile> PanelFile::create(const std::string& name, OpenMode mode) {
    {
        // This handle only writes an empty directory. The scope ends its life before the file is
        // opened again in the mode that was asked for.
        PanelFile created(name, {.writable = true}, FileCreate(name));
        if (!created.file_ || !created.commit(PanelDirectory())) return std::nullopt;
    }
    return adopt(FileOpen(name, mode), name, mode);
}

bool PanelFile::reopen(OpenMode mode) {
    const auto openAs = [this](OpenMode wanted) {
        std::optional<PanelFile> again = adopt(FileOpen(name_, wanted), name_, wanted);
        if (again) *this = std::move(*again);
        return again.has_value();
    };
    // The old handle would stand in the new one's way.
    file_.reset();
    if (openAs(mode)) return true;
    // `mode_` is still the old mode, since only a successful `openAs()` replaces this object. If
    // this fails too, `file_` stays empty and later operations find their `Access` unusable.
    openAs(mode_);
    return false;
}

bool PanelFile::has(const Name& member) {
    return Access(*this).find(member) != nullptr;
}

std::optional<common::ByteBuffer> PanelFile::read(const Name& member, std::size_t limit) {
    const Access access(*this);
    const DirectoryEntry* entry = access.find(member);
    return entry != nullptr ? readData(*entry, limit) : std::nullopt;
}

std::optional<Name> PanelFile::next(const Name& member) {
    // Another process may have deleted the member since the walk reached it, which must not end the walk.
    const bool wasKnown = IsUnset(member) || directory_.find(member) != nullptr;
    // In lock mode this replaces `directory_`, so `wasKnown` has to be settled above it.
    const Access access(*this);
    const bool isKnown = wasKnown || (access && access.find(member) != nullptr);
    if (!access || !isKnown) return std::nullopt;
    // The search is for the next greater name, so it works even if `member` itself is gone by now.
    const DirectoryEntry* entry = directory_.after(member);
    return entry != nullptr ? std::optional(entry->name) : std::nullopt;
}

std::optional<MemberStart> PanelFile::nextWithStart(const Name& member, std::size_t limit) {
    const std::optional<Name> name = next(member);
    if (!name) return std::nullopt;
    // The lock is released between the two calls. A member deleted in that gap is still returned,
    // with empty data.
    return MemberStart{*name, read(*name, limit).value_or(common::ByteBuffer())};
}

std::optional<Extent> PanelFile::nextFreeBlock(std::int64_t offset) {
    const Access access(*this);
    const DirectoryEntry* entry = access ? directory_.freeAfter(offset) : nullptr;
    return entry != nullptr ? std::optional(entry->block()) : std::nullopt;
}

bool PanelFile::write(const Name& member, common::ConstBytes data) {
    const Access access(*this);
    // An entry keeps the length in 16 bits, and an unset name would mark the entry as a free
    // block.
    if (!access || IsUnset(member) || data.size() > UINT16_MAX) return false;
    if (!directory_.hasSoundEnd(FileSize(file_))) return false;

    // An entry that does not lead to its member may lead into another one, so its place is left alone.
    const DirectoryEntry* old = access.find(member);
    if (old == nullptr || !isIntact(*old)) return add(member, data);
    if (data.size() > old->length) return lengthen(member, data);
    if (data.size() < old->length) return shorten(member, data);
    return writeMemberAt(old->offset, member, data);
}

bool PanelFile::remove(const Name& member) {
    const Access access(*this);
    const DirectoryEntry* entry = access.find(member);
    if (entry == nullptr) return false;

    const Extent block = entry->block();
    const bool intact = isIntact(*entry);
    PanelDirectory changed = directory_;
    changed.remove(member);
    // A damaged entry is dropped without recording its space as free, since those bytes may belong
    // to another member. Taking the entry out first leaves room for that of the free block.
    if (intact) changed.addFreeBlock(block, changed.placeForFreeBlock(block));
    if (!commit(changed)) return false;
    if (intact) zeroFill(block);
    return true;
}

bool PanelFile::add(const Name& member, common::ConstBytes data) {
    // A damaged member comes here too. It already has an entry, which is moved to the end offset,
    // so only a new name needs room.
    if (directory_.find(member) == nullptr && !makeRoomForEntry()) return false;
    PanelDirectory changed = directory_;
    changed.placeAtEnd(member, data.size());
    return writeMemberAt(directory_.endOffset(), member, data) && commit(changed);
}

bool PanelFile::lengthen(const Name& member, common::ConstBytes data) {
    std::optional<PanelDirectory> changed = withTailFreed(member, 0);
    if (!changed) return false;
    // Looked up only now, because `withTailFreed()` may have moved the member.
    const Extent oldBlock = directory_.find(member)->block();
    changed->placeAtEnd(member, data.size());

    // The old copy is given up only once the directory leads to the new one.
    if (!writeMemberAt(directory_.endOffset(), member, data) || !commit(*changed)) return false;
    zeroFill(oldBlock);
    return true;
}

bool PanelFile::shorten(const Name& member, common::ConstBytes data) {
    // Cutting a member from 100 to 60 bytes keeps 10 + 60 = 70 of its 110 bytes, and the last 40
    // become a free block.
    const std::int64_t kept = sizeof(MemberHeader) + data.size();
    std::optional<PanelDirectory> changed = withTailFreed(member, kept);
    if (!changed) return false;
    // A copy, because `commit()` replaces the directory that the entry lies in.
    const DirectoryEntry old = *directory_.find(member);
    const std::optional<common::ByteBuffer> oldData = readData(old, SIZE_MAX);
    if (!oldData) return false;
    changed->setLength(member, data.size());

    // The data is overwritten in place, so until the directory is written too, header and entry
    // disagree on the length. If either write fails, the old data is put back.
    if (!writeMemberAt(old.offset, member, data) || !commit(*changed)) {
        std::ignore = writeMemberAt(old.offset, member, *oldData);
        return false;
    }
    zeroFill({old.offset + kept, old.block().size - kept});
    return true;
}

/// The directory as it will be once all but the first `kept` bytes of the member's block are free.
std::optional<PanelDirectory> PanelFile::withTailFreed(const Name& member, std::size_t kept) {
    // Worked out anew at each call, so that the second one sees the offset the member has after
    // room was made.
    const auto tail = [&] {
        const Extent block = directory_.find(member)->block();
        return Extent{block.offset + kept, block.size - kept};
    };
    const PanelDirectory::FreePlace place = directory_.placeForFreeBlock(tail());
    if (!place.merges && !makeRoomForEntry()) return std::nullopt;

    // Making room may have moved this very member.
    PanelDirectory changed = directory_;
    changed.addFreeBlock(tail(), place);
    return changed;
}

bool PanelFile::makeRoomForEntry() {
    if (directory_.isAtItsLargest()) return false;
    // One step may not be enough: an entry takes 14 bytes, while a member without data occupies
    // just 10.
    while (!directory_.hasRoomForEntry()) {
        if (!growDirectory()) return false;
    }
    return true;
}

bool PanelFile::growDirectory() {
    if (!directory_.canGrowOverFirstBlock()) return false;

    const Extent block = directory_.firstInFile().block();
    common::ByteBuffer contents(block.size);
    PanelDirectory changed = directory_;
    changed.growOverFirstBlock();
    // The block must be copied to the end before the commit, which writes the longer directory
    // over its old place.
    if (!readAt(block.offset, contents) || !writeAt(directory_.endOffset(), contents) || !commit(changed)) {
        return false;
    }
    // `directory_` is already the longer one here. Only what it leaves uncovered of the old block
    // is zeroed.
    const std::int64_t directoryEnd = std::max<std::int64_t>(directory_.bytes().size(), block.offset);
    zeroFill({directoryEnd, block.end() - directoryEnd});
    return true;
}

bool PanelFile::readDirectory() {
    MemberHeader header{};
    if (!readAt(0, common::BytesOf(header))) return false;
    // The length in the header does not count the header's own 10 bytes, and `parse()` gets both.
    common::ByteBuffer bytes(sizeof header + header.length);
    if (!readAt(0, bytes)) return false;

    std::optional<PanelDirectory> parsed = PanelDirectory::parse(std::move(bytes));
    if (parsed) directory_ = std::move(*parsed);
    return parsed.has_value();
}

/// The copy in memory changes only when the one on disk has.
bool PanelFile::commit(const PanelDirectory& changed) {
    if (!writeAt(0, changed.bytes())) return false;
    // Entry pointers obtained before this must not be used after it.
    directory_ = changed;
    return true;
}

// Compares the header in the file with the entry. An offset inside the directory is turned down
// before anything is read.
bool PanelFile::isIntact(const DirectoryEntry& entry) {
    MemberHeader header{};
    return entry.offset >= std::ssize(directory_.bytes()) && readAt(entry.offset, common::BytesOf(header)) &&
           header.name == entry.name && header.length == entry.length;
}

std::optional<common::ByteBuffer> PanelFile::readData(const DirectoryEntry& entry, std::size_t limit) {
    common::ByteBuffer data(std::min<std::size_t>(entry.length, limit));
    // `isIntact()` has to run first: it also leaves the file position right behind the header,
    // where the data begins.
    if (!isIntact(entry) || FileRead(file_, data) != data.size()) return std::nullopt;
    return data;
}

bool PanelFile::writeMemberAt(std::int64_t offset, const Name& member, common::ConstBytes data) {
    const MemberHeader header{member, static_cast<std::uint16_t>(data.size())};
    common::ByteBuffer block;
    common::Append(block, common::BytesOf(header));
    common::Append(block, data);
    return writeAt(offset, block);
}

bool PanelFile::readAt(std::int64_t offset, common::Bytes bytes) {
    return FileSeek(file_, offset) && FileRead(file_, bytes) == bytes.size();
}

bool PanelFile::writeAt(std::int64_t offset, common::ConstBytes bytes) {
    // Directory offsets have 32 bits, so nothing may end beyond what they can express. A short
    // write counts as a failure.
    return offset + bytes.size() <= INT32_MAX && FileSeek(file_, offset) &&
           FileWrite(file_, bytes) == bytes.size();
}

/// Only tidies up what no entry leads to any more, so a failure loses nothing.
void PanelFile::zeroFill(Extent extent) {
    // The size is zero or less when a grown directory covers the whole block that it took over.
    if (extent.size > 0) std::ignore = writeAt(extent.offset, common::ByteBuffer(extent.size));
}

}  // namespace runtime
