// The two kinds of record that bind fields together. A group frames its members, or makes them one
// choice or one tab stop; a repeat group repeats its members for the rows of a COBOL table.
#pragma once

#include <vector>

#include "runtime/core/records/field.h"

namespace runtime {

enum class GroupSelectType : char {
    NoAction = 0,
    NoMember = 'n',
    /// The member that has the focus is the selected one.
    AutoSelect = 'a',
    MultiSelect = 'm',
    SingleSelect = 's',
    ColorIfCurrent = 'c',
    ColorContiguous = 't',
    ColorHold = 'h',
};

enum class RepeatTabbingType : char { OneRow = 0, VisibleRows = 'v', AllRows = 'a', WordWrap = 'w' };

enum class RepeatFlag : std::uint8_t { GapInCells = 0x01 };

/// Special values of `RepeatLayout::cursorMovement`. A positive one scrolls sideways by that much.
inline constexpr std::int16_t kScrollSideways = -1;
inline constexpr std::int16_t kMoveDownColumns = -2;

#pragma pack(push, 1)

struct GroupLayout {
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;  // In tenths of a cell.
    std::int16_t height;
    std::int16_t memberCount;
    std::int16_t carried;
};
static_assert(sizeof(GroupLayout) == 14);

struct GroupAttributes {
    DataName name;
    YesNo tabWithin;  // `No` makes Tab pass the group as a whole, and the arrow keys move inside it.
    ColorNumber focusColor;
    std::uint8_t carried1;
    GroupSelectType selectType;
    std::uint8_t carried2[10];
    ColorNumber color;
    std::uint8_t carried3;
    BorderType border;
    std::uint8_t carried4;
};
static_assert(sizeof(GroupAttributes) == 48);

struct RepeatLayout {
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;  // In tenths of a cell.
    std::int16_t height;
    std::int16_t rows;
    std::int16_t visibleRows;
    std::int16_t verticalGap;
    std::int16_t top;  // How many occurrences are scrolled off the top.
    std::int16_t pageStep;
    FieldId verticalScrollBar;
    std::int16_t columns;
    std::int16_t visibleColumns;
    std::int16_t horizontalGap;
    std::int16_t horizontalOffset;  // The first character shown of each value.
    std::int16_t cursorMovement;
    FieldId horizontalScrollBar;
    std::int16_t currentOccurrence;  // Among those shown, from 1; 0 for none yet.
    std::int16_t carried;
    std::int16_t bufferSlot;  // 1 or 2; 0 for none.
    std::int16_t rowLength;   // In the caller's value area.
    std::int16_t memberCount;

    int shownOccurrences() const { return columns * visibleRows; }
    int highestTop() const { return std::clamp((rows - visibleRows) * columns, 0, INT16_MAX); }
    bool scrollsSideways() const { return cursorMovement != 0 && cursorMovement != kMoveDownColumns; }
};
static_assert(sizeof(RepeatLayout) == 44);

struct RepeatAttributes {
    BorderType border;
    RepeatTabbingType tabbing;
    common::Flags<RepeatFlag> flags;  // Older records end before this.
    std::uint8_t carried;
};
static_assert(sizeof(RepeatAttributes) == 4);

/// Follows the member list of a file-backed group, and is followed by the name.
struct RepeatFileReference {
    static constexpr std::int16_t kMark = -1;
    static constexpr std::size_t kLongestName = 79;

    std::int16_t mark;
    std::int16_t nameLength;
};

#pragma pack(pop)

/// The texts are the members' ids and the title.
inline constexpr RecordShape kGroupShape{HeaderSize(2), sizeof(GroupLayout), sizeof(GroupAttributes)};
inline constexpr std::size_t kMemberListText = 0;
inline constexpr std::size_t kGroupTitleText = 1;

/// The one text is the members' ids. Initial values or a file's name may follow it.
inline constexpr RecordShape kRepeatGroupShape{HeaderSize(1), sizeof(RepeatLayout), sizeof(RepeatAttributes)};

/// The initial values that may follow a repeat group's member list: two more lists of that size, with
/// the count of each member's values and their length, and then each member's values in turn.
class RepeatInitialValues {
public:
    /// `variable` begins with the member list, which is `memberListLength` bytes long.
    RepeatInitialValues(common::Bytes variable, std::size_t memberListLength)
        : variable_(variable), listLength_(memberListLength) {}

    /// The value of the member at `member` in row `row`, both counted from 0. Empty where it has none.
    std::string_view valueOf(int member, int row) const {
        const WordList counts(common::Slice(variable_, listLength_, listLength_));
        const WordList lengths(common::Slice(variable_, 2 * listLength_, listLength_));
        if (member < 0 || row < 0 || row >= counts[member]) return {};

        const std::size_t length = common::AsLength(lengths[member]);
        std::size_t offset = 3 * listLength_ + row * length;
        for (int before = 0; before < member; ++before)
            offset += common::AsLength(counts[before] * lengths[before]);
        return common::AsText(common::Slice(variable_, offset, length));
    }

private:
    common::Bytes variable_;
    std::size_t listLength_;
};

/// Names a group of either kind in a loaded panel, or nothing. It may be kept; what it answers is good
/// until something is resized.
template <Section Home, typename Layout, typename Attributes>
class GroupHandle {
public:
    GroupHandle() = default;
    GroupHandle(Panel panel, std::int16_t id) : panel_(panel), id_(id) {}

    /// All of the panel's, in the order of their records.
    static std::vector<GroupHandle> allOf(Panel panel) {
        const Region section = panel.section(Home);
        std::vector<GroupHandle> groups;
        for (const std::size_t offset : section.recordOffsets()) {
            const GroupHandle group(panel, idOf(section.recordAt(offset)));
            if (group) groups.push_back(group);
        }
        return groups;
    }

    explicit operator bool() const { return static_cast<bool>(record()); }
    friend bool operator==(GroupHandle, GroupHandle) = default;

    Panel panel() const { return panel_; }
    std::int16_t id() const { return id_; }
    Record record() const { return id_ != 0 ? panel_.section(Home).recordAt(offset()) : Record(); }

    /// Where the record starts in its section.
    std::size_t offset() const {
        const common::Bytes section = panel_.section(Home).bytes();
        std::size_t offset = 0;
        for (Record record; (record = RecordAt(section, offset)) && idOf(record) != id_;) {
            offset += record.bytes().size();
        }
        return offset;
    }

    Layout& layout() const { return OverlayOrBlank<Layout>(record().part(Part::Numbers)); }
    Attributes attributes() const { return common::Load<Attributes>(record().part(Part::Letters)); }
    void setAttributes(const Attributes& attributes) const {
        common::CopyClipped(record().part(Part::Letters), common::BytesOf(attributes));
    }

    /// The members as listed, including any that have been deleted since.
    WordList memberIds() const {
        const std::size_t size = common::AsLength(layout().memberCount) * kWordSize;
        return WordList(common::Slice(record().part(Part::Variable), 0, size));
    }

    /// The members that exist.
    std::vector<Field> members() const {
        std::vector<Field> fields;
        for (const FieldId id : memberIds().toVector()) {
            if (const Field field{panel_, id}) fields.push_back(field);
        }
        return fields;
    }

private:
    static std::int16_t idOf(Record record) { return common::Load<Layout>(record.part(Part::Numbers)).id; }

    Panel panel_;
    std::int16_t id_ = 0;
};

using Group = GroupHandle<Section::Groups, GroupLayout, GroupAttributes>;
using RepeatGroup = GroupHandle<Section::RepeatGroups, RepeatLayout, RepeatAttributes>;

inline Group GroupOf(Field field) {
    return {field.panel(), field.layout().groupId};
}

inline RepeatGroup RepeatGroupOf(Field field) {
    return {field.panel(), field.layout().repeatId};
}

}  // namespace runtime
