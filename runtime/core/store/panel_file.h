// One open panel file: a directory, and behind it members of up to 65535 bytes under 8-byte names.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/base/file_layer.h"
#include "runtime/core/store/panel_directory.h"

namespace runtime {

/// A member's name and the beginning of its data, which tells a panel from a menu.
struct MemberStart {
    Name name;
    common::ByteBuffer data;
};

/// A file opened `shared` is in lock mode: each operation locks it and reads the directory afresh, so
/// that several processes can use it at once.
class PanelFile {
public:
    /// Takes over a file that was opened by this name and mode. Nothing when it is no panel file.
    static std::optional<PanelFile> adopt(File file, const std::string& name, OpenMode mode);

    /// Creates or empties the file, then opens it.
    static std::optional<PanelFile> create(const std::string& name, OpenMode mode);

    const std::string& name() const { return name_; }
    OpenMode mode() const { return mode_; }
    const File& file() const { return file_; }

    /// Opens the file again in another mode. On failure it stays open in the old one, if that can be had.
    bool reopen(OpenMode mode);

    bool has(const Name& member);

    /// At most `limit` bytes of the member's data. Nothing when it is absent or does not match its entry.
    std::optional<common::ByteBuffer> read(const Name& member, std::size_t limit = SIZE_MAX);

    /// Adds or replaces a member. When a write is refused the answer is false, and every member is
    /// still as it was. Only a shorter member can be lost, if the write that undoes it is refused too.
    [[nodiscard]] bool write(const Name& member, common::ConstBytes data);

    /// False when there is no such member, or the file cannot be written.
    [[nodiscard]] bool remove(const Name& member);

    /// The member after this one, or the first for a name that begins with a zero byte.
    std::optional<Name> next(const Name& member);

    /// The same, with the first `limit` bytes of its data, or all that it has. A member that does not
    /// match its entry comes without data.
    std::optional<MemberStart> nextWithStart(const Name& member, std::size_t limit);

    /// The free block listed after the one at `offset`, or the first for 0. Nothing at the end.
    std::optional<Extent> nextFreeBlock(std::int64_t offset);

private:
    class Access;

    PanelFile(std::string name, OpenMode mode, File file);

    [[nodiscard]] bool readDirectory();
    [[nodiscard]] bool commit(const PanelDirectory& changed);
    [[nodiscard]] bool makeRoomForEntry();
    [[nodiscard]] bool growDirectory();
    [[nodiscard]] bool add(const Name& member, common::ConstBytes data);
    [[nodiscard]] bool lengthen(const Name& member, common::ConstBytes data);
    [[nodiscard]] bool shorten(const Name& member, common::ConstBytes data);
    std::optional<PanelDirectory> withTailFreed(const Name& member, std::size_t kept);
    bool isIntact(const DirectoryEntry& entry);
    std::optional<common::ByteBuffer> readData(const DirectoryEntry& entry, std::size_t limit);
    [[nodiscard]] bool writeMemberAt(std::int64_t offset, const Name& member, common::ConstBytes data);
    [[nodiscard]] bool readAt(std::int64_t offset, common::Bytes bytes);
    [[nodiscard]] bool writeAt(std::int64_t offset, common::ConstBytes bytes);
    void zeroFill(Extent extent);

    std::string name_;
    OpenMode mode_;
    File file_;
    PanelDirectory directory_;
};

}  // namespace runtime
