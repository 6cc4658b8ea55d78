#include "winutil/files/file_tools.h"

#include <limits>

#include "winutil/base/arguments.h"

namespace winutil {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

DWORD Kilobytes(std::uint64_t bytes) {
    return static_cast<DWORD>(std::min<std::uint64_t>(bytes / 1024, std::numeric_limits<DWORD>::max()));
}

bool CanEnter(const std::string& root) {
    const std::string previous = CurrentDirectory();
    const UINT errorMode = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    const bool entered = ::SetCurrentDirectoryA(root.c_str());
    ::SetCurrentDirectoryA(previous.c_str());
    ::SetErrorMode(errorMode);
    return entered;
}

}  // namespace

int WINAPI ThisFileAttrs(const char* pattern, DWORD* attributes) {
    const std::optional<WIN32_FIND_DATAA> found = FirstMatch(OrEmpty(pattern));
    if (!found) return kFailure;
    Put(attributes, found->dwFileAttributes);
    return kSuccess;
}

int WINAPI DeleteThisFile(const char* path) {
    return WinDeleteFile(path) == ERROR_SUCCESS ? kSuccess : kFailure;
}

int WINAPI ChangeFileName(const char* oldPath, const char* newPath) {
    return ::MoveFileA(OrEmpty(oldPath), OrEmpty(newPath)) ? kSuccess : kFailure;
}

int WINAPI GetUniqueFileName(const char* prefix, char* name) {
    constexpr std::size_t kDigits = 8;
    for (int number = 1; number <= std::numeric_limits<std::int16_t>::max(); ++number) {
        const std::string digits = std::to_string(number);
        const std::string candidate = OrEmpty(prefix) + std::string(kDigits - digits.size(), '0') + digits;
        if (Exists(candidate)) continue;
        PutText(name, candidate);
        return kSuccess;
    }
    return kFailure;
}

DWORD WINAPI WinDeleteFile(const char* path) {
    return ::DeleteFileA(OrEmpty(path)) ? ERROR_SUCCESS : ::GetLastError();
}

HANDLE WINAPI WinFindFirst(const char* pattern, WIN32_FIND_DATAA* found) {
    return found != nullptr ? ::FindFirstFileA(OrEmpty(pattern), found) : INVALID_HANDLE_VALUE;
}

BOOL WINAPI WinFindNext(HANDLE search, WIN32_FIND_DATAA* found) {
    return found != nullptr && ::FindNextFileA(search, found);
}

BOOL WINAPI FindThisFile(const char* path) {
    const common::KernelHandle file = OpenForReading(OrEmpty(path));
    LARGE_INTEGER size{};
    return file && ::GetFileSizeEx(file.get(), &size) && size.QuadPart > 0;
}

BOOL WINAPI GetZlFileInfo(const char* pattern, DWORD* size, FileStamp* stamp) {
    const std::optional<WIN32_FIND_DATAA> found = FirstMatch(OrEmpty(pattern));
    if (!found) return FALSE;
    Put(size, found->nFileSizeLow);
    Put(stamp, StampOf(CalendarTime(found->ftLastWriteTime)));
    return TRUE;
}

int WINAPI EnvironmentSearch(const char* name, const char* variable, char* path) {
    if (const std::optional<std::string> here = SearchDirectories(".", OrEmpty(name))) {
        PutText(path, *here);
        return 0;
    }
    const std::optional<std::string> listed = SearchVariable(OrEmpty(variable), OrEmpty(name));
    if (!listed) return 0;
    PutText(path, *listed);
    return listed->size() + 1;
}

BOOL WINAPI GetDiskInfo(const char* root, DWORD* totalKilobytes, DWORD* freeKilobytes) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!::GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return FALSE;
    const std::uint64_t clusterSize = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    Put(totalKilobytes, Kilobytes(clusterSize * totalClusters));
    Put(freeKilobytes, Kilobytes(clusterSize * freeClusters));
    return TRUE;
}

BOOL WINAPI zlCheckForRemovableDrive(const char* drive) {
    if (*OrEmpty(drive) == '\0') return FALSE;
    const std::string root{*drive, ':', '\\'};
    switch (::GetDriveTypeA(root.c_str())) {
        case DRIVE_UNKNOWN:
        case DRIVE_NO_ROOT_DIR: return FALSE;
        case DRIVE_REMOVABLE:
        case DRIVE_CDROM: return CanEnter(root);
        default: return TRUE;
    }
}

}  // namespace winutil
