#include "winutil/files/file_system.h"

#include <array>

#include "common/environment.h"

namespace winutil {
namespace {

/// The path that a system function writes to a buffer. Such functions answer its length: 0 on
/// failure, and at least the buffer's size when it does not fit.
std::string PathFrom(auto fill) {
    std::array<char, MAX_PATH> buffer{};
    const DWORD length = fill(buffer.data(), buffer.size());
    return {buffer.data(), length < buffer.size() ? length : 0};
}

}  // namespace

bool Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<WIN32_FIND_DATAA> FirstMatch(const std::string& pattern) {
    WIN32_FIND_DATAA found{};
    const common::FileSearch search(::FindFirstFileA(pattern.c_str(), &found));
    return search ? std::optional(found) : std::nullopt;
}

common::KernelHandle OpenForReading(const std::string& path) {
    return common::KernelHandle(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> SearchDirectories(const std::string& directories, const std::string& name) {
    const std::string path = PathFrom([&](char* buffer, DWORD size) {
        return ::SearchPathA(directories.c_str(), name.c_str(), nullptr, size, buffer, nullptr);
    });
    return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<std::string> SearchVariable(const std::string& variable, const std::string& name) {
    const std::optional<std::string> directories = common::ReadEnvironment(variable);
    return directories ? SearchDirectories(*directories, name) : std::nullopt;
}

std::string CurrentDirectory() {
    return PathFrom([](char* buffer, DWORD size) { return ::GetCurrentDirectoryA(size, buffer); });
}

std::string ProgramPath() {
    return PathFrom([](char* buffer, DWORD size) { return ::GetModuleFileNameA(nullptr, buffer, size); });
}

std::string ShortPathOf(const std::string& path) {
    return PathFrom(
        [&](char* buffer, DWORD size) { return ::GetShortPathNameA(path.c_str(), buffer, size); });
}

SYSTEMTIME CalendarTime(const FILETIME& time) {
    SYSTEMTIME calendar{};
    ::FileTimeToSystemTime(&time, &calendar);
    return calendar;
}

FileStamp StampOf(const SYSTEMTIME& time) {
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

}  // namespace winutil
