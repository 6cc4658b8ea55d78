/*
 * Opens and creates files through the runtime with a block laid out by hand, and reads a stored
 * file straight from its bytes. The reader walks the directory, then has the blocks checked for
 * gaps and overlaps; mismatches are collected in `flaws` rather than ending the read.
 */
#include "tests/support/panel_file_client.h"

#include <algorithm>

namespace support {
namespace {

using common::Load;

int CallWithFileBlock(const RuntimeClient& runtime, runtime::FunctionCode code, const std::string& name,
                      std::string letters) {
    // Exactly two letters go into the block: "r" becomes "r ", and a third would be cut off.
    letters.resize(2, ' ');
    const auto length = static_cast<std::uint16_t>(name.size());
    const std::uint16_t head[] = {0, 10, 0, 2, length, length};
    std::string block = std::string(common::AsText(common::BytesOf(head))) + letters + name;
    return runtime.call(code, block.data());
}

void CheckCoverage(StoredFile& file, std::size_t endOffset) {
    // Sorts a copy, because `file.blocks` keeps the order of the directory.
    std::vector<StoredBlock> blocks = file.blocks;
    std::ranges::sort(blocks, {}, &StoredBlock::offset);
    std::size_t expected = file.directorySize;
    for (const StoredBlock& block : blocks) {
        // A directory that has reached its largest leaves the rest of the last moved block unused.
        const bool behindFullDirectory = expected == 32767 && block.offset > expected;
        if (block.offset != expected && !behindFullDirectory) {
            file.flaws += "gap or overlap at " + std::to_string(block.offset) + "; ";
        }
        // Goes on from this block's own end, so one gap is reported once. After a directory of 100
        // bytes, a block at 100 of size 30 makes 130 the next offset.
        expected = block.offset + block.size;
    }
    if (expected != endOffset) file.flaws += "wrong end offset; ";
}

}  // namespace

int OpenPanelFile(const RuntimeClient& runtime, const std::string& name, const std::string& letters) {
    return CallWithFileBlock(runtime, runtime::FunctionCode::OpenFile, name, letters);
}

int CreatePanelFile(const RuntimeClient& runtime, const std::string& name, const std::string& letters) {
    return CallWithFileBlock(runtime, runtime::FunctionCode::CreatePanelFile, name, letters);
}

StoredFile ReadStoredFile(const std::string& path) {
    const std::string text = FileContents(path);
    const common::ConstBytes bytes = common::AsBytes(text);
    StoredFile file{.directorySize = Load<std::uint16_t>(bytes, 8) + 10u};

    // An entry takes 14 bytes: name 8, offset 4, length 2. Free blocks are pushed too, so the
    // number of blocks counts the entries read.
    for (std::size_t entry = 16; file.blocks.size() < Load<std::uint16_t>(bytes, 10); entry += 14) {
        const std::string name(common::Trimmed(text.substr(entry, 8)));
        const std::size_t offset = Load<std::uint32_t>(bytes, entry + 8);
        const std::size_t length = Load<std::uint16_t>(bytes, entry + 12);
        // A member's length leaves out its 10-byte header, so length 20 makes a block of 30; a
        // free block's length is its whole size.
        file.blocks.push_back({name, offset, name.empty() ? length : length + 10});
        if (name.empty()) {
            if (text.substr(offset, length) != std::string(length, '\0')) file.flaws += "free block in use; ";
            continue;
        }
        if (text.substr(offset, 10) != text.substr(entry, 8) + text.substr(entry + 12, 2)) {
            file.flaws += "wrong header of " + name + "; ";
        }
        file.members[name] = text.substr(offset + 10, length);
    }
    // Free blocks have empty names, so they must come first.
    if (!std::ranges::is_sorted(file.blocks, {}, &StoredBlock::name)) file.flaws += "entries out of order; ";
    CheckCoverage(file, Load<std::uint32_t>(bytes, 12));
    return file;
}

}  // namespace support
