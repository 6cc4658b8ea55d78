// Panel files from outside: the calls that open them, and a reader that shares no code with the runtime.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/runtime_client.h"

namespace support {

/// `letters` are those of the block: "w" to write, then "y" to lock on every access.
int OpenPanelFile(const RuntimeClient& runtime, const std::string& name, const std::string& letters = "r");
int CreatePanelFile(const RuntimeClient& runtime, const std::string& name, const std::string& letters = "w");

struct StoredBlock {
    std::string name;  // Without trailing blanks; empty for a free block.
    std::size_t offset;
    std::size_t size;

    friend bool operator==(const StoredBlock&, const StoredBlock&) = default;
};

struct StoredFile {
    std::size_t directorySize = 0;
    /// In the order of the directory.
    std::vector<StoredBlock> blocks;
    std::map<std::string, std::string> members;
    /// Empty when the blocks fill the file without overlapping, and each holds what its entry says.
    std::string flaws;
};

StoredFile ReadStoredFile(const std::string& path);

}  // namespace support
