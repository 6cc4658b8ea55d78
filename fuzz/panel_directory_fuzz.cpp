// The directory at the front of a panel file, read from the input, then changed as a file's writes and
// removals change it. Whether a member on disk matches its entry is up to the input too.
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "runtime/core/store/panel_directory.h"

namespace {

using namespace runtime;

constexpr std::size_t kMostChanges = 64;

/// A few names, so that changes meet the members that are there.
Name TakeName(fuzz::FuzzInput& input, const PanelDirectory& directory) {
    const auto entries = directory.entries();
    if (!entries.empty() && input.takeBool()) return entries[input.takeBelow(entries.size())].name;
    return input.take<Name>();
}

bool MakeRoomForEntry(PanelDirectory& directory) {
    if (directory.isAtItsLargest()) return false;
    while (!directory.hasRoomForEntry()) {
        if (!directory.canGrowOverFirstBlock()) return false;
        directory.growOverFirstBlock();
    }
    return true;
}

void Remove(PanelDirectory& directory, const Name& member, bool intact) {
    const DirectoryEntry* entry = directory.find(member);
    if (entry == nullptr) return;
    const Extent block = entry->block();
    directory.remove(member);
    if (intact) directory.addFreeBlock(block, directory.placeForFreeBlock(block));
}

/// Frees what lies beyond the first `kept` bytes of the member's block.
bool FreeTail(PanelDirectory& directory, const Name& member, std::int64_t kept) {
    const auto tail = [&] {
        const Extent block = directory.find(member)->block();
        return Extent{block.offset + kept, block.size - kept};
    };
    const PanelDirectory::FreePlace place = directory.placeForFreeBlock(tail());
    if (!place.merges && !MakeRoomForEntry(directory)) return false;
    directory.addFreeBlock(tail(), place);
    return true;
}

void Write(PanelDirectory& directory, const Name& member, std::uint16_t length, bool intact,
           std::int64_t fileSize) {
    if (IsUnset(member) || !directory.hasSoundEnd(fileSize)) return;
    const DirectoryEntry* old = directory.find(member);
    intact = intact && old != nullptr && old->offset >= std::ssize(directory.bytes());
    if (!intact) {
        if (old == nullptr && !MakeRoomForEntry(directory)) return;
        return directory.placeAtEnd(member, length);
    }
    if (length > old->length) {
        if (FreeTail(directory, member, 0)) directory.placeAtEnd(member, length);
    } else if (length < old->length) {
        if (FreeTail(directory, member, sizeof(MemberHeader) + length)) directory.setLength(member, length);
    }
}

/// What is written must be read again as it stands, or the file would be lost.
void CheckReadable(const PanelDirectory& directory) {
    const common::ConstBytes written = directory.bytes();
    assert(sizeof(MemberHeader) + common::Load<MemberHeader>(written).length == written.size());
    const auto read = PanelDirectory::parse(common::ByteBuffer(written.begin(), written.end()));
    assert(read && read->entries().size() == directory.entries().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As a file is read: its first header gives the length of the directory.
    const common::ConstBytes file(data, size);
    const std::size_t length = sizeof(MemberHeader) + common::Load<MemberHeader>(file).length;
    common::ByteBuffer bytes(length);
    common::CopyClipped(bytes, file);
    const common::ConstBytes rest = common::Slice(file, length);
    fuzz::FuzzInput changes(rest.data(), rest.size());

    std::optional<PanelDirectory> directory = PanelDirectory::parse(std::move(bytes));
    if (!directory) return 0;
    const std::int64_t fileSize = changes.take<std::uint32_t>();
    for (std::size_t count = 0; count < kMostChanges && !changes.empty(); ++count) {
        const bool removes = changes.takeBool();
        const Name member = TakeName(changes, *directory);
        const bool intact = changes.takeBool();
        if (removes) {
            Remove(*directory, member, intact);
        } else {
            Write(*directory, member, changes.take<std::uint16_t>(), intact, fileSize);
        }
        CheckReadable(*directory);
        (void)directory->after(member);
        (void)directory->freeAfter(changes.take<std::int32_t>());
    }
    return 0;
}
