/*
 * Finds, writes and reads test files as raw bytes, without newline translation; a file that cannot
 * be written or opened fails a requirement that names its path.
 */
#include "tests/support/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/require.h"

namespace support {
namespace {

std::string Join(std::string path, std::string_view relative) {
    path.append("/").append(relative);
    std::ranges::replace(path, '/', '\\');
    return path;
}

}  // namespace

std::string SourcePath(std::string_view relative) {
    return Join(SOURCE_DIR, relative);
}

std::string BuildPath(std::string_view relative) {
    return Join(BUILD_DIR, relative);
}

void PutFile(const std::string& path, std::string_view contents) {
    // A plain name has no parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out write errors before the check below.
    file << contents << std::flush;
    Require(file.good(), "write " + path);
}

std::string FileContents(const std::string& path) {
    // Opening at the end lets tellg give the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    Require(file.good(), "read " + path);
    std::string contents(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0).read(contents.data(), std::ssize(contents));
    return contents;
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

}  // namespace support
