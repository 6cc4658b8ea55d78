// The block of `run-panel-editor`, through which a COBOL program starts the editor and is told why it
// got control back. Its layout crosses the COBOL boundary and is fixed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/base/key_codes.h"
#include "runtime/core/calls/parameter_block.h"

namespace editor {

using runtime::KeyCode;
using runtime::Name;

#pragma pack(push, 1)

/// A header length of 0 means that the block has nothing behind its header: the editor then reads and
/// writes nothing but the return code. The lengths are signed words, as the program declares them; a
/// block with a negative one is read as having no areas.
struct CallBlockHeader {
    std::int16_t returnCode;
    std::int16_t headerLength;
    std::int16_t outputLength;
    std::int16_t nameLength;
    std::int16_t reserved;
    std::int16_t keyListLength;
    std::int16_t menuListLength;
    std::int16_t fileNameLength;
};
static_assert(sizeof(CallBlockHeader) == 16);

/// The letters of the name area; 'y' and 'n' as the program writes them.
struct CallerNameArea {
    Name panel;
    /// 'y' marks the loaded panel as changed; any letter but 'n' first asks whether to save the panel
    /// that is being edited.
    char modified;
    /// 'n' returns as soon as the panel is loaded.
    char returnAfterLoad;
    /// 'y' ends the editor at once, without asking to save.
    char exit;
    /// Bits of `TreeOption`.
    std::uint8_t treeOptions;
};
static_assert(sizeof(CallerNameArea) == 12);

/// What the editor tells the program when it hands control back.
struct CallerOutput {
    KeyCode key;
    std::int16_t menuId;
    std::int16_t row;
    std::int16_t column;
    std::int16_t objectCode;
    std::int16_t staticRow;
    std::int16_t staticColumn;
    std::int16_t groupId;
};
static_assert(sizeof(CallerOutput) == 16);

#pragma pack(pop)

enum class TreeOption : std::uint8_t { NoFilePanels = 0x01, NoDraggingPanels = 0x02 };

/// In the program's list of keys: queue this event whenever the current object is to be handed over.
inline constexpr KeyCode kObjectChangeEvent = -21;

/// A list entry of this much more than a key or a menu id lets the editor act first.
inline constexpr int kActFirst = 1000;

inline constexpr std::size_t kLongestFileName = 260;

/// The caller's block, read within the lengths that its header declares. Every write stays inside the
/// area that it is meant for.
class CallBlock {
public:
    /// A block with no areas, as the stand-alone program passes.
    CallBlock() = default;
    explicit CallBlock(runtime::ParameterBlock block);

    bool hasAreas() const { return areas_.data() != nullptr; }

    /// Missing bytes read as zeros.
    CallerNameArea nameArea() const;
    std::vector<KeyCode> returnKeys() const { return wordsOf(keyList_); }
    std::vector<std::int16_t> returnMenus() const { return wordsOf(menuList_); }
    /// Whether the block has room for a file name, which may still be blank.
    bool namesFile() const { return !fileName_.empty(); }
    /// Empty when none is given; at most `kLongestFileName` bytes, trailing blanks and zeros cut.
    std::string fileName() const;

    /// Words that lie beyond the output area's length are not written.
    CallerOutput output() const;
    void setOutput(const CallerOutput& output) const;
    /// Into the first 8 bytes of the name area, as far as it reaches.
    void setPanelName(const Name& name) const;

private:
    static std::vector<std::int16_t> wordsOf(common::Bytes list);

    common::Bytes areas_;
    common::Bytes output_;
    common::Bytes name_;
    common::Bytes keyList_;
    common::Bytes menuList_;
    common::Bytes fileName_;
};

}  // namespace editor
