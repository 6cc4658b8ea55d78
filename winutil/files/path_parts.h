// Paths as text, whether or not they lead anywhere.
#pragma once

#include <string>
#include <string_view>

namespace winutil {

/// Joined in this order, the parts give the path again.
struct PathParts {
    std::string drive;      ///< "C:"
    std::string directory;  ///< With its last separator.
    std::string name;
    std::string extension;  ///< With its dot.

    std::string fileName() const { return name + extension; }
    std::string folder() const { return drive + directory; }
};

PathParts SplitPath(std::string_view path);

std::string WithTrailingBackslash(std::string path);

/// Whether the path is free of wildcards, bars and quotes, and has a colon only behind a drive
/// letter that something follows.
bool IsWellFormedPath(std::string_view path);

}  // namespace winutil
