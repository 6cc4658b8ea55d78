/*
 * Keeps the open panel files in four fixed slots and directs the program's file and member calls
 * to the current one. A request block is parsed into a name and a mode; a file not yet open goes
 * into a free slot and is registered, which makes it current and may set the stem. Member calls
 * then go to the current file, and only `FindMember()`, with `LoadMember()` on top of it, also
 * asks the others and may change which one is current. Reading a member by block also remembers
 * its name, which the later write by block relies on.
 */
#include "runtime/core/store/panel_files.h"

#include <array>
#include <tuple>

#include "runtime/core/base/search_path.h"
#include "runtime/core/records/record.h"

namespace runtime {
namespace {

constexpr std::size_t kMostPanelFiles = 4;
constexpr std::size_t kMemberStartSize = 200;

using PanelFileSlot = std::optional<PanelFile>;

// While any slot is filled, `current` points to a filled one; it is null only when all are empty.
// Code that fills or empties a slot has to keep this up, since `CurrentPanelFile()` looks into the
// slot without checking it.
struct PanelFiles {
    std::array<PanelFileSlot, kMostPanelFiles> slots;
    PanelFileSlot* current = nullptr;
    /// Ends with a full stop once it is set.
    std::string stem;
    // Set by `OnReadMember()` and used by `OnWriteMember()`, whose block has no place for a name.
    Name memberLastRead{};
} state;

template <typename Predicate>
PanelFileSlot* FindSlot(Predicate predicate) {
    const auto slot = std::ranges::find_if(state.slots, predicate);
    return slot != state.slots.end() ? &*slot : nullptr;
}

// Compares the exact spelling, so the name must be written as it was when the file was opened.
PanelFileSlot* FindOpenPanelFile(const std::string& name) {
    return FindSlot([&](const PanelFileSlot& slot) { return slot && slot->name() == name; });
}

PanelFileSlot* FreeSlot() {
    return FindSlot([](const PanelFileSlot& slot) { return !slot; });
}

void RegisterPanelFile(PanelFileSlot* slot) {
    state.current = slot;
    const std::string& name = (*slot)->name();
    // Only the first file sets the stem, and not if one was set before. `MAIN.PNL` gives `MAIN.`;
    // a name without a full stop is kept whole and gets one.
    if (state.stem.empty()) state.stem = name.substr(0, name.rfind('.')) + '.';
}

/// Opening the current file again can add writing or locking. It takes neither away, since other parts of
/// the program, and other processes, count on them.
Result SelectOpenFile(PanelFileSlot* slot, OpenMode wanted) {
    // When another file was current, the call only switches, and `wanted` is ignored. The mode is
    // looked at only if the file was current already.
    if (std::exchange(state.current, slot) != slot) return Result::Ok;
    const OpenMode present = (*slot)->mode();
    // A file open for locking but not for writing, when asked for with writing alone, ends up with
    // both.
    wanted.writable |= present.writable;
    wanted.shared |= present.shared;
    const bool same = wanted.writable == present.writable && wanted.shared == present.shared;
    return same || (*slot)->reopen(wanted) ? Result::Ok : Result::Refused;
}

#pragma pack(push, 1)
struct ModeLetters {
    char access;
    char locking;
};
#pragma pack(pop)

struct FileRequest {
    std::string name;
    OpenMode mode;
};

FileRequest ParseFileBlock(ParameterBlock block) {
    constexpr std::size_t kModeArea = 1, kNameArea = 2;
    constexpr char kWritable = 'w', kLockEveryAccess = 'y';

    // The block gives the name's length twice, and it is the second that counts.
    const Record record(block);
    common::Bytes text = block.area(kNameArea);
    if (record.extraWordCount() > 0) text = {text.data(), record.extraWord(0)};

    // Cutting at the zero byte comes before trimming, or padding in front of that byte would stay
    // in the name.
    std::string name(common::Trimmed(common::UpToNul(common::AsText(text))));
    // Open files are found by spelling, so both kinds of slash have to lead to the same name.
    std::ranges::replace(name, '/', '\\');
    const auto letters = common::Load<ModeLetters>(block.area(kModeArea));
    // Only these lower-case letters count. Any other means reading only, or no locking.
    return {name, {.writable = letters.access == kWritable, .shared = letters.locking == kLockEveryAccess}};
}

}  // namespace

Result OpenPanelFile(const std::string& name, OpenMode mode) {
    if (PanelFileSlot* open = FindOpenPanelFile(name)) return SelectOpenFile(open, mode);
    PanelFileSlot* slot = FreeSlot();
    if (slot == nullptr) return Result::Refused;

    File file = FileOpen(name, mode);
    // Tells a file that is there but will not open from one that was not found.
    if (!file) return FileExists(name) ? Result::Refused : Result::Failed;
    *slot = PanelFile::adopt(std::move(file), name, mode);
    // The slot is empty again after a refusal, and `current` has not been touched yet.
    if (!*slot) return Result::Refused;
    RegisterPanelFile(slot);
    return Result::Ok;
}

Result CreatePanelFile(const std::string& name, OpenMode mode) {
    if (PanelFileSlot* open = FindOpenPanelFile(name)) {
        state.current = open;
        return Result::Failed;
    }
    // A slot is sought before `create()` runs, because that empties an existing file even if there
    // were nowhere to keep it.
    PanelFileSlot* slot = FreeSlot();
    if (slot == nullptr) return Result::Failed;
    *slot = PanelFile::create(name, mode);
    if (!*slot) return Result::Failed;
    RegisterPanelFile(slot);
    return Result::Ok;
}

void ClosePanelFile() {
    if (state.current != nullptr) state.current->reset();
    // The slot must be empty by now, or the search could return the file that was just closed.
    state.current = FindSlot([](const PanelFileSlot& slot) { return slot.has_value(); });
}

// Comes to an end because each pass empties one slot, and `current` turns null after the last.
void CloseAllPanelFiles() {
    while (state.current != nullptr) ClosePanelFile();
}

// The pointer leads into the slot, so it is good only until that file is closed. Reopening keeps
// it valid.
PanelFile* CurrentPanelFile() {
    return state.current != nullptr ? &**state.current : nullptr;
}

bool FindMember(const Name& name) {
    if (state.current == nullptr) return false;
    if (CurrentPanelFile()->has(name)) return true;
    // The others are asked in slot order, so the lowest slot wins when several have the member.
    PanelFileSlot* holder =
        FindSlot([&](PanelFileSlot& slot) { return slot && &slot != state.current && slot->has(name); });
    if (holder != nullptr) state.current = holder;
    return holder != nullptr;
}

std::optional<common::ByteBuffer> LoadMember(const Name& name) {
    // `FindMember()` has to come first, as it makes the file that holds the member current.
    return FindMember(name) ? CurrentPanelFile()->read(name) : std::nullopt;
}

bool WriteMember(const Name& name, common::ConstBytes data) {
    return state.current != nullptr && CurrentPanelFile()->write(name, data);
}

std::optional<Name> NextMemberName(const Name& name) {
    return state.current != nullptr ? CurrentPanelFile()->next(name) : std::nullopt;
}

std::optional<MemberStart> NextMemberWithStart(const Name& name) {
    return state.current != nullptr ? CurrentPanelFile()->nextWithStart(name, kMemberStartSize)
                                    : std::nullopt;
}

std::optional<Extent> NextFreeBlock(std::int64_t offset) {
    return state.current != nullptr ? CurrentPanelFile()->nextFreeBlock(offset) : std::nullopt;
}

std::string DerivedFileName(std::string_view extension) {
    return std::string(state.stem).append(extension);
}

BorrowedPanelFile::BorrowedPanelFile(const std::string& name, OpenMode mode) {
    if (PanelFileSlot* open = FindOpenPanelFile(name)) {
        // An open file is lent as it is; `mode` is not applied to it.
        file_ = &**open;
        return;
    }
    // The file is kept in `own_` and never registered, so slots, current file and stem stay as
    // they are.
    own_ = PanelFile::adopt(mode.writable ? FileOpen(name, mode) : LocateFile(name, mode), name, mode);

    // A file that is there but will not open still holds something, which creating it would destroy or hide.
    if (!own_ && mode.writable && !FileExists(CreationPath(name)) && !FileOpen(name, {.shared = true})) {
        own_ = PanelFile::create(name, mode);
    }
    if (own_) file_ = &*own_;
}

Result OnOpenFile(ParameterBlock block) {
    const auto [name, mode] = ParseFileBlock(block);
    return OpenPanelFile(name, mode);
}

Result OnCreateFile(ParameterBlock block) {
    const auto [name, mode] = ParseFileBlock(block);
    return CreatePanelFile(name, mode);
}

Result OnCloseFile(ParameterBlock) {
    ClosePanelFile();
    return Result::Ok;
}

Result OnDeleteMember(ParameterBlock block) {
    const bool deleted = state.current != nullptr && CurrentPanelFile()->remove(block.as<NameBlock>().name);
    return deleted ? Result::Ok : Result::Failed;
}

Result OnSetFileStem(ParameterBlock block) {
    state.stem = std::string(block.as<NameBlock>().name.trimmed()) + '.';
    return Result::Ok;
}

void OnReadMember(ParameterBlock block) {
    // Remembered even if the member is not found, so that a later write can create it. It must be
    // copied before the data overwrites the block.
    state.memberLastRead = block.as<NameBlock>().name;
    std::optional<common::ByteBuffer> data;
    if (state.current != nullptr) data = CurrentPanelFile()->read(state.memberLastRead);
    if (data) std::ranges::copy(*data, block.address());
    // The length replaces the first two bytes of the data just copied, so it has to be stored
    // last. 40000 is stored as -25536, which `OnWriteMember()` turns back into 40000.
    block.as<ShortBlock>().returnCode = static_cast<std::int16_t>(data ? data->size() : 0);
}

void OnWriteMember(ParameterBlock block) {
    // The first word is the member's, so there is nowhere to report a failure.
    const auto length = static_cast<std::uint16_t>(block.as<ShortBlock>().returnCode);
    std::ignore = WriteMember(state.memberLastRead, {block.address(), length});
}

void OnGetFileHandle(ParameterBlock block) {
    block.as<HandleBlock>().value =
        state.current != nullptr ? FileHandleOfSlot(CurrentPanelFile()->file()) : FileHandleOfSlot(File());
}

}  // namespace runtime
