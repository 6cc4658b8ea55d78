// Files for tests. Every test starts in an empty folder of its own, so plain names are safe.
#pragma once

#include <string>
#include <string_view>

namespace support {

/// The full Windows path of a file of the source tree, such as "examples/version.cob".
std::string SourcePath(std::string_view relative);

/// The full Windows path of a product of the build, such as "dist/pld.dll".
std::string BuildPath(std::string_view relative);

/// Creates or replaces a file, and the folders that lead to it.
void PutFile(const std::string& path, std::string_view contents);

/// The bytes of a file, which may be open elsewhere as long as reading is shared.
std::string FileContents(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace support
