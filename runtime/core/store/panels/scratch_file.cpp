/*
 * Parks panel definitions in a temporary file and brings them back, with an in-memory list that
 * tells which panel's block lies at which offset. Swapping out appends a block and then cuts the
 * definition from the pool object; restoring does the reverse. Both end by tidying, which drops
 * entries that are no longer needed and deletes the file once none are left. Space in the file is
 * not reused before that.
 */
#include "runtime/core/store/panels/scratch_file.h"

#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/search_path.h"

namespace runtime {
namespace {

constexpr const char* kScratchFileName = "pan_file.tmp";

/// A block of the file: a 16-bit length, and then the definition.
struct SwappedBody {
    // The handle is the key to the block, so a swapped-out panel must not be moved to another
    // object.
    Panel panel;
    std::int32_t offset;
    std::uint16_t length;
};

struct ScratchFile {
    /// Stays open while it holds anything, which keeps other processes from replacing it.
    File file;
    std::string path;
    std::vector<SwappedBody> bodies;
} state;

// The region is given the place of the head's length word, so that inserting and erasing keep
// definitionLength in step with the bytes.
Region DefinitionRegion(Panel panel) {
    const Region::LengthWords lengthWords{offsetof(PanelHead, definitionLength)};
    return {panel.object(), sizeof(PanelHead), panel.head().definitionLength, lengthWords};
}

[[nodiscard]] bool AppendBody(Panel panel) {
    if (!state.file) {
        state.path = CreationPath(kScratchFileName);
        state.file = FileCreate(kScratchFileName);
    }
    if (!state.file) return false;

    // Each block starts at the present end of the file. A first definition of 100 bytes takes 102
    // with its length, so the next block starts at offset 102.
    const SwappedBody body{panel, static_cast<std::int32_t>(FileSize(state.file)),
                           panel.head().definitionLength};
    common::ByteBuffer block;
    common::Append(block, common::BytesOf(body.length));
    common::Append(block, panel.definition());
    // The entry is added only after the whole block has been written, so the list never points at
    // a partial one.
    if (!FileSeek(state.file, body.offset) || FileWrite(state.file, block) != block.size()) return false;
    state.bodies.push_back(body);
    return true;
}

}  // namespace

bool SwapOutPanelBody(Panel panel) {
    const bool written = panel.hasDefinition() && AppendBody(panel);
    // The definition is erased only once it is in the file. The tidying runs after a failure too,
    // and removes a file that was created but holds no body.
    if (written) DefinitionRegion(panel).erase(0, panel.head().definitionLength);
    TidyScratchFile();
    return written;
}

bool RestorePanelBody(Panel panel) {
    if (panel.hasDefinition()) return true;
    const std::optional<common::ByteBuffer> body = ReadPanelBody(panel);
    // If there is no room, the entry stays in the list and the definition can still be read from
    // the file.
    if (!body || !DefinitionRegion(panel).insert(0, body->size())) return false;
    common::CopyClipped(panel.definition(), *body);
    // The panel has its definition again, so this drops its entry, and the file as well if it was
    // the last.
    TidyScratchFile();
    return true;
}

std::optional<common::ByteBuffer> ReadPanelBody(Panel panel) {
    const auto body = std::ranges::find(state.bodies, panel, &SwappedBody::panel);
    // A panel without an entry has its definition in memory.
    if (body == state.bodies.end())
        return common::ByteBuffer(panel.definition().begin(), panel.definition().end());

    common::ByteBuffer bytes(body->length);
    // Skips the length word, which the list already knows.
    const bool read = FileSeek(state.file, body->offset + std::int32_t{sizeof(body->length)}) &&
                      FileRead(state.file, bytes) == bytes.size();
    return read ? std::optional(bytes) : std::nullopt;
}

void TidyScratchFile() {
    std::erase_if(state.bodies,
                  [](const SwappedBody& body) { return !body.panel || body.panel.hasDefinition(); });
    if (!state.bodies.empty() || !state.file) return;
    // The file is closed before it is deleted, by the path noted when it was created.
    state.file.reset();
    FileDelete(state.path);
}

}  // namespace runtime
