// A text or a line that takes no input. Its record is also the block of the static codes.
#pragma once

#include <vector>

#include "runtime/core/records/panel.h"

namespace runtime {

enum class StaticType : std::uint8_t { Text = 0, AlignedText = 'a', MultiLineText = 'm', Line = 'l' };

/// The one character of a line static, in code page 437. These four are drawn as lines that fill the
/// static; any other is drawn as it is, in one cell.
enum class LineCharacter : std::uint8_t {
    Vertical = 0xB3,
    DoubleVertical = 0xBA,
    Horizontal = 0xC4,
    DoubleHorizontal = 0xCD,
};

enum class StaticFlag : std::uint8_t {
    Line3D = 0x01,
    /// The text is sent to the printer as it is, and not shown.
    PrinterEscape = 0x02,
};

#pragma pack(push, 1)

struct StaticLayout {
    std::int16_t id;  // 0 for a static that is found by its position.
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;   // In tenths of a cell.
    std::int16_t height;  // 0 is one line.
    FontId fontId;
};
static_assert(sizeof(StaticLayout) == 12);

struct StaticAttributes {
    ColorNumber color;
    StaticType type;
    Justify justify;  // Older records end before this.
    common::Flags<StaticFlag> flags;
};
static_assert(sizeof(StaticAttributes) == 4);

#pragma pack(pop)

inline constexpr RecordShape kStaticShape{HeaderSize(1), sizeof(StaticLayout), sizeof(StaticAttributes)};

/// Names a static of a loaded panel, or nothing, for as long as no static before it is changed.
class StaticItem {
public:
    StaticItem() = default;
    StaticItem(Panel panel, std::size_t offset) : panel_(panel), offset_(offset) {}

    explicit operator bool() const { return static_cast<bool>(record()); }

    Panel panel() const { return panel_; }
    std::size_t offset() const { return offset_; }
    Record record() const { return panel_.section(Section::Statics).recordAt(offset_); }

    StaticLayout& layout() const { return OverlayOrBlank<StaticLayout>(record().part(Part::Numbers)); }
    StaticAttributes attributes() const {
        return common::Load<StaticAttributes>(record().part(Part::Letters));
    }
    void setAttributes(const StaticAttributes& attributes) const {
        common::CopyClipped(record().part(Part::Letters), common::BytesOf(attributes));
    }
    std::string_view text() const { return common::AsText(record().text(0)); }

private:
    Panel panel_;
    std::size_t offset_ = 0;
};

inline std::vector<StaticItem> StaticsOf(Panel panel) {
    std::vector<StaticItem> items;
    for (const std::size_t offset : panel.section(Section::Statics).recordOffsets()) {
        items.emplace_back(panel, offset);
    }
    return items;
}

}  // namespace runtime
