// The panel files that are open: up to four, one of them current.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/store/panel_file.h"

namespace runtime {

/// Makes the file current, opening it if need be. `Failed` when it is not found; `Refused` when it cannot
/// be opened, is no panel file, or would be the fifth. After a failure the current file is still current.
Result OpenPanelFile(const std::string& name, OpenMode mode);

/// Creates or empties the file and makes it current. A file that is open already is not emptied: it
/// becomes current, and the answer is `Failed`.
Result CreatePanelFile(const std::string& name, OpenMode mode);

/// Closes the current file. The first of the others becomes current.
void ClosePanelFile();
void CloseAllPanelFiles();

/// Null when there is none.
PanelFile* CurrentPanelFile();

/// Whether an open file has this member. The current file is asked first; the one that has it becomes
/// current.
bool FindMember(const Name& name);

/// The data of the member that `FindMember` finds. Nothing when there is none or it cannot be read.
std::optional<common::ByteBuffer> LoadMember(const Name& name);

/// Adds or replaces a member of the current file. On failure the file holds what it held before.
[[nodiscard]] bool WriteMember(const Name& name, common::ConstBytes data);

/// The name that follows `name` in the current file; the first for a name that begins with a zero byte.
/// Nothing at the end, or when `name` is not in the file.
std::optional<Name> NextMemberName(const Name& name);

/// The same, with the first bytes of the member's data: as many as a listing of the file shows.
std::optional<MemberStart> NextMemberWithStart(const Name& name);

/// The free blocks of the current file, from the first for an offset of 0 to the one listed after the
/// block at `offset`. Nothing at the end, where a walk goes on with the members.
std::optional<Extent> NextFreeBlock(std::int64_t offset);

/// The name of the program's help, icon or cursor file: the stem, which is set by `set-file-stem` or
/// else taken from the first panel file, followed by `extension`.
std::string DerivedFileName(std::string_view extension);

/// Uses a panel file for a while without disturbing the program's own: the file is closed again unless
/// it was open already, and the file that was current is current again.
class BorrowedPanelFile {
public:
    /// A file that is wanted for writing is created when there is none.
    BorrowedPanelFile(const std::string& name, OpenMode mode);

    /// Null when the file cannot be had.
    PanelFile* get() const { return file_; }

private:
    std::optional<PanelFile> own_;
    PanelFile* file_ = nullptr;
};

/// `FileBlock`: mode letters and a name.
Result OnOpenFile(ParameterBlock block);
Result OnCreateFile(ParameterBlock block);

Result OnCloseFile(ParameterBlock block);

/// `NameBlock`.
Result OnDeleteMember(ParameterBlock block);
Result OnSetFileStem(ParameterBlock block);

/// `NameBlock` in, and out the member's data from the block's start, with its length (0 when there is
/// none) as the first word. The block must have room for it.
void OnReadMember(ParameterBlock block);

/// Writes the block, as long as its first word says, under the name that was last read.
void OnWriteMember(ParameterBlock block);

/// `HandleBlock`: receives the system's handle of the current file, or -1.
void OnGetFileHandle(ParameterBlock block);

}  // namespace runtime
