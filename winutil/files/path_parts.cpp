#include "winutil/files/path_parts.h"

#include <algorithm>

namespace winutil {
namespace {

constexpr std::size_t kDriveLength = 2;

bool HasDrive(std::string_view path) {
    return path.size() >= kDriveLength && path[kDriveLength - 1] == ':';
}

}  // namespace

PathParts SplitPath(std::string_view path) {
    const auto take = [&path](std::size_t length) {
        std::string part(path.substr(0, length));
        path.remove_prefix(part.size());
        return part;
    };
    PathParts parts;
    parts.drive = take(HasDrive(path) ? kDriveLength : 0);
    parts.directory = take(path.find_last_of("\\/") + 1);
    parts.name = take(path.rfind('.'));
    parts.extension = path;
    return parts;
}

std::string WithTrailingBackslash(std::string path) {
    if (!path.ends_with('\\')) path += '\\';
    return path;
}

bool IsWellFormedPath(std::string_view path) {
    if (path.find_first_of("*?|\"") != std::string_view::npos) return false;
    const int colonsAllowed = HasDrive(path) && path.size() > kDriveLength ? 1 : 0;
    return std::ranges::count(path, ':') == colonsAllowed;
}

}  // namespace winutil
