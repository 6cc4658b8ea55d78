// Every file of the runtime is opened here. Failures show in the results and are never reported,
// except that a lock which cannot be had is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/owner.h"

namespace runtime {

/// One of the 20 places of the file table.
struct FileSlot;

void FileClose(FileSlot* slot);

/// An open file, or nothing. The operations below need an open one.
using File = common::Owner<FileSlot*, common::Calls<FileClose>>;

struct OpenMode {
    bool writable = false;
    /// Others may write meanwhile. They may always read.
    bool shared = false;
};

/// Opens an existing file in the first directory of the search list that has it. Where no search list
/// applies, the name is tried as it stands and then wherever the system looks for programs.
[[nodiscard]] File FileOpen(const std::string& name, OpenMode mode = {});

/// Creates or empties the file at its `CreationPath`, for reading and writing, shared with nobody.
[[nodiscard]] File FileCreate(const std::string& name);

/// Deletes the file as named, without the search list.
void FileDelete(const std::string& name);

/// These answer the number of bytes that were moved.
[[nodiscard]] std::size_t FileRead(const File& file, common::Bytes buffer);
[[nodiscard]] std::size_t FileWrite(const File& file, common::ConstBytes bytes);

enum class SeekFrom { Start, Current, End };

[[nodiscard]] bool FileSeek(const File& file, std::int32_t offset, SeekFrom origin = SeekFrom::Start);

std::uint32_t FileSize(const File& file);

/// Takes the whole-file lock that cooperating processes use. Returns only once it is held, telling
/// the user every few seconds that it is not.
void FileLock(const File& file);
void FileUnlock(const File& file);

/// The system's handle, or all bits set when `file` is empty.
std::uint32_t FileHandleOfSlot(const File& file);

/// The file's place in the table, from 0, or -1 when `file` is empty.
int FileSlotNumber(const File& file);

/// Whether a file or directory exists as named.
bool FileExists(const std::string& name);

/// The path at which `name` exists: as it stands, or else in a directory of the search list.
std::optional<std::string> FileFindOnPath(const std::string& name);

std::string FileGetDirectory();
bool FileSetDirectory(const std::string& path);

/// The program's chance to supply a missing file. It may also change the name, in a buffer that
/// holds 260 characters and a terminator.
using FileMissingCallback = void(char* name, std::int32_t reserved);

/// Null removes it.
void SetFileMissingCallback(FileMissingCallback* callback);

/// `FileOpen` and `FileFindOnPath`, each tried once more after the callback when the first try fails.
[[nodiscard]] File LocateFile(const std::string& name, OpenMode mode);
std::optional<std::string> LocateFile(const std::string& name);

/// Like `FileOpen`, for code that needs a handle of the system's older calls (closed by `_lclose`) or
/// a binary descriptor of the C library (closed by `_close`). Both answer -1 on failure. A file opened
/// for writing is not even readable by others unless it is `shared`.
[[nodiscard]] int OpenLegacyFile(const std::string& name, OpenMode mode = {});
[[nodiscard]] int OpenCrtFile(const std::string& name, OpenMode mode = {});

}  // namespace runtime
