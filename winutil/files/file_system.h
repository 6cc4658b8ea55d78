// Questions to the file system. A path that they answer is shorter than `MAX_PATH`.
#pragma once

#include <optional>
#include <string>

#include "common/handles.h"

namespace winutil {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

/// The first file or directory that matches; with nothing, the system's last error says why.
std::optional<WIN32_FIND_DATAA> FirstMatch(const std::string& pattern);

/// Lets others read and write meanwhile. Empty on failure.
common::KernelHandle OpenForReading(const std::string& path);

/// The full path of `name` in the first of the directories, separated by semicolons, that has it.
std::optional<std::string> SearchDirectories(const std::string& directories, const std::string& name);

/// The same, in the directories that an environment variable lists.
std::optional<std::string> SearchVariable(const std::string& variable, const std::string& name);

/// These three are empty when the system has no answer.
std::string CurrentDirectory();
std::string ProgramPath();
std::string ShortPathOf(const std::string& path);

#pragma pack(push, 1)
struct FileStamp {
    std::uint16_t year, month, day, hour, minute, second;
};
#pragma pack(pop)
static_assert(sizeof(FileStamp) == 12);

SYSTEMTIME CalendarTime(const FILETIME& time);
FileStamp StampOf(const SYSTEMTIME& time);

}  // namespace winutil
