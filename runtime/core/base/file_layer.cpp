#include "runtime/core/base/file_layer.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>

#include <algorithm>
#include <array>

#include "runtime/core/base/number_text.h"
#include "runtime/core/base/search_path.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime {

struct FileSlot {
    HANDLE handle;
};

namespace {

constexpr std::size_t kMostOpenFiles = 20;
constexpr DWORD kLockedBytes = 9'999'999;
constexpr int kLockRetries = 5;
constexpr DWORD kLockPauseMs = 1000;
constexpr int kNotOpened = -1;

using PathBuffer = std::array<char, kLongestFileName + 1>;

struct FileLayer {
    std::array<FileSlot, kMostOpenFiles> table;
    FileMissingCallback* fileMissingCallback;
} state;

bool Fits(const std::string& path) {
    return path.size() <= kLongestFileName;
}

File OpenPath(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    // The slot is sought first, so that a full table never costs an existing file its contents.
    const auto slot = std::ranges::find(state.table, nullptr, &FileSlot::handle);
    if (slot == state.table.end() || !Fits(path)) return {};

    const HANDLE handle =
        ::CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    slot->handle = handle;
    return File(&*slot);
}

File OpenExisting(const std::string& path, OpenMode mode) {
    // A file marked read-only is not written into, even where the account could open it for writing.
    if (const DWORD attributes = ::GetFileAttributesA(path.c_str());
        mode.writable && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return {};
    }
    return OpenPath(path, GENERIC_READ | (mode.writable ? GENERIC_WRITE : 0),
                    FILE_SHARE_READ | (mode.shared ? FILE_SHARE_WRITE : 0), OPEN_EXISTING);
}

std::optional<std::string> SystemSearch(const std::string& name) {
    PathBuffer path{};
    const DWORD length = ::SearchPathA(nullptr, name.c_str(), nullptr, path.size(), path.data(), nullptr);
    if (length == 0 || length >= path.size()) return std::nullopt;
    return path.data();
}

template <typename Attempt>
auto TryAgainAfterCallback(const std::string& name, Attempt attempt) {
    auto found = attempt(name);
    if (found || state.fileMissingCallback == nullptr || !Fits(name)) return found;

    PathBuffer buffer{};
    name.copy(buffer.data(), kLongestFileName);
    state.fileMissingCallback(buffer.data(), 0);
    buffer.back() = '\0';
    return attempt(buffer.data());
}

template <typename Open>
int OpenFirstPath(const std::string& name, Open open) {
    for (const std::string& path : PathsToTry(name)) {
        const int opened = Fits(path) ? open(path.c_str()) : kNotOpened;
        if (opened != kNotOpened) return opened;
    }
    return kNotOpened;
}

/// The sharing of the two older kinds of open, whose flags have the same values.
int DenyFlags(OpenMode mode) {
    static_assert(_SH_DENYNO == OF_SHARE_DENY_NONE && _SH_DENYRW == OF_SHARE_EXCLUSIVE &&
                  _SH_DENYWR == OF_SHARE_DENY_WRITE);
    if (mode.shared) return _SH_DENYNO;
    return mode.writable ? _SH_DENYRW : _SH_DENYWR;
}

bool TryLock(const File& file) {
    return ::LockFile(file.get()->handle, 0, 0, kLockedBytes, 0);
}

bool TryLockPatiently(const File& file) {
    if (TryLock(file)) return true;
    for (int retry = 0; retry < kLockRetries; ++retry) {
        // The lock may be this very handle's, left from a walk that was never finished.
        FileUnlock(file);
        ::Sleep(kLockPauseMs);
        if (TryLock(file)) return true;
    }
    return false;
}

}  // namespace

void FileClose(FileSlot* slot) {
    ::CloseHandle(std::exchange(slot->handle, nullptr));
}

File FileOpen(const std::string& name, OpenMode mode) {
    if (const auto paths = SearchListFor(name)) {
        for (const std::string& path : *paths) {
            if (File file = OpenExisting(path, mode)) return file;
        }
        return {};
    }
    if (File file = OpenExisting(name, mode)) return file;
    // A file that is here but in use must not be mistaken for its namesake elsewhere.
    const std::optional<std::string> found = FileExists(name) ? std::nullopt : SystemSearch(name);
    return found ? OpenExisting(*found, mode) : File();
}

File FileCreate(const std::string& name) {
    return OpenPath(CreationPath(name), GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
}

void FileDelete(const std::string& name) {
    if (Fits(name)) ::DeleteFileA(name.c_str());
}

std::size_t FileRead(const File& file, common::Bytes buffer) {
    DWORD count = 0;
    ::ReadFile(file.get()->handle, buffer.data(), buffer.size(), &count, nullptr);
    return count;
}

std::size_t FileWrite(const File& file, common::ConstBytes bytes) {
    DWORD count = 0;
    ::WriteFile(file.get()->handle, bytes.data(), bytes.size(), &count, nullptr);
    return count;
}

bool FileSeek(const File& file, std::int32_t offset, SeekFrom origin) {
    constexpr std::array<DWORD, 3> kMethods{FILE_BEGIN, FILE_CURRENT, FILE_END};
    const DWORD method = kMethods[static_cast<std::size_t>(origin)];
    return ::SetFilePointer(file.get()->handle, offset, nullptr, method) != INVALID_SET_FILE_POINTER;
}

std::uint32_t FileSize(const File& file) {
    const DWORD size = ::GetFileSize(file.get()->handle, nullptr);
    return size == INVALID_FILE_SIZE ? 0 : size;
}

void FileLock(const File& file) {
    while (!TryLockPatiently(file)) {
        const std::string error = FormatNumber(static_cast<int>(::GetLastError()), 5);
        display::RuntimeMessageBox("Cannot lock file (error=" + error + ") - please check your system",
                                   "File error");
    }
}

void FileUnlock(const File& file) {
    ::UnlockFile(file.get()->handle, 0, 0, kLockedBytes, 0);
}

std::uint32_t FileHandleOfSlot(const File& file) {
    return reinterpret_cast<std::uint32_t>(file ? file.get()->handle : INVALID_HANDLE_VALUE);
}

int FileSlotNumber(const File& file) {
    return file ? static_cast<int>(file.get() - state.table.data()) : kNotOpened;
}

bool FileExists(const std::string& name) {
    return Fits(name) && ::GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> FileFindOnPath(const std::string& name) {
    if (FileExists(name)) return name;
    const std::vector<std::string> paths = PathsToTry(name);
    const auto found = std::ranges::find_if(paths, FileExists);
    return found != paths.end() ? std::optional(*found) : std::nullopt;
}

std::string FileGetDirectory() {
    PathBuffer path{};
    ::GetCurrentDirectoryA(path.size(), path.data());
    return path.data();
}

bool FileSetDirectory(const std::string& path) {
    return ::SetCurrentDirectoryA(path.c_str());
}

void SetFileMissingCallback(FileMissingCallback* callback) {
    state.fileMissingCallback = callback;
}

File LocateFile(const std::string& name, OpenMode mode) {
    return TryAgainAfterCallback(name, [mode](const std::string& sought) { return FileOpen(sought, mode); });
}

std::optional<std::string> LocateFile(const std::string& name) {
    return TryAgainAfterCallback(name, FileFindOnPath);
}

int OpenLegacyFile(const std::string& name, OpenMode mode) {
    return OpenFirstPath(name, [mode](const char* path) {
        OFSTRUCT details{};
        return ::OpenFile(path, &details, (mode.writable ? OF_READWRITE : OF_READ) | DenyFlags(mode));
    });
}

int OpenCrtFile(const std::string& name, OpenMode mode) {
    return OpenFirstPath(name, [mode](const char* path) {
        return ::_sopen(path, _O_BINARY | (mode.writable ? _O_RDWR : _O_RDONLY), DenyFlags(mode));
    });
}

}  // namespace runtime
