// A loaded panel: one pool object made of a head, the definition (byte for byte a member of a panel
// file) and the run-time data, which never goes to a file.
#pragma once

#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/window.h"

namespace runtime {

/// The sections of a definition, in their order.
enum class Section {
    Header,
    Statics,
    Fields,
    /// For each field id from 1: where its record starts in `Fields`, plus 1; or 0.
    FieldIndex,
    /// Field ids by row and column.
    FieldOrder,
    /// Field ids by tab number; 0 is a hole.
    TabOrder,
    RepeatGroups,
    Groups,
};
inline constexpr std::size_t kSectionCount = 8;

enum class ObjectKind : std::int16_t { Panel = 0, Menu = -1 };

/// What a menu member has where a panel member has its section count.
inline constexpr std::int16_t kMenuMemberMark = -1;

enum class FieldState : std::uint8_t {
    Displayed = 0x01,
    HasValueEntry = 0x02,
    HasAttributeEntry = 0x04,
    /// Of the default push button: shown as such.
    Selected = 0x08,
    /// The program's state letter made it secure when it was last drawn.
    Secure = 0x10,
    /// The special state is the read-only one.
    ReadOnly = 0x20,
    /// The control is greyed, read-only or hidden.
    SpecialState = 0x40,
    Hidden = 0x80,
};

#pragma pack(push, 1)

/// Begins both panels and menus.
struct ObjectHead {
    std::uint16_t length;
    WindowId ownerId;
    Name name;
    ObjectKind kind;
};

struct PanelHead {
    ObjectHead object;
    std::uint16_t definitionLength;  // 0 while the definition is swapped out.
    std::uint16_t runtimeLength;
};
static_assert(sizeof(PanelHead) == 18);

struct DefinitionHead {
    std::uint16_t length;
    std::int16_t sectionCount;
    std::uint16_t sectionLengths[kSectionCount];
};
static_assert(sizeof(DefinitionHead) == 20);

/// Memory of the calling program, which must keep it valid while it is registered.
struct CallerArea {
    std::uint8_t* start;   // Null when none is registered.
    std::uint16_t length;  // 0 when the caller did not say.

    /// Empty unless the area is registered and, as far as is known, holds all these bytes.
    common::Bytes bytesAt(std::ptrdiff_t offset, std::size_t count) const {
        if (!start || offset < 0 || (length != 0 && offset + count > length)) return {};
        return {start + offset, count};
    }
};

enum class RowSource : std::uint8_t {
    /// Nowhere; for the values of a file-backed group, the lines that the runtime has read.
    None,
    /// A buffer of the program's for just these rows.
    OwnBuffer,
    CallerAreas,
    ScreenAdapter,
};

struct RowBuffer {
    RowSource source;
    CallerArea area;  // Of an `OwnBuffer`.
};

/// Where the rows of a repeat group lie, when not simply in the caller's areas.
struct RepeatBufferSlot {
    static constexpr std::int16_t kNothingHeld = -1;

    std::int16_t groupId;  // The owner; 0 for none.
    RowBuffer values;
    RowBuffer colors;
    RowBuffer states;
    std::int16_t rowsHeld;
    std::int16_t firstRowHeld;  // From 0.
    // The program offset and the program number of the first member.
    std::uint16_t rowBase;
    std::int16_t numberBase;

    /// The table's rows are numbered in 32 bits, and the group sees only a stretch of it.
    bool isMapped;
    std::int32_t rowOffset;  // The table's number for the group's row 0.
    std::int32_t totalRows;

    bool holds(int row) const {
        return firstRowHeld >= 0 && row >= firstRowHeld && row < firstRowHeld + rowsHeld;
    }
};

/// A stretch of a field's text that is shown in a colour of its own.
struct Highlight {
    FieldId fieldId;
    std::int16_t tableOccurrence;
    std::int16_t start;
    std::int16_t length;
    ColorNumber color;  // 0 when there is none.
    std::uint8_t unused;
};

/// Followed by a state byte for each field id, and then by the value entries.
struct PanelRuntimeData {
    Highlight highlight;
    CallerArea valueArea;
    CallerArea colorArea;
    CallerArea stateArea;
    CallerArea selectArea;
    RepeatBufferSlot bufferSlots[2];
    std::uint16_t fieldStateCount;
    std::uint16_t valueEntryBytes;
};

#pragma pack(pop)

/// The length of run-time data without value entries, which is also where those begin.
constexpr std::size_t RuntimeDataSize(std::size_t fieldStateCount) {
    return RoundUpToEven(sizeof(PanelRuntimeData) + fieldStateCount + kWordSize);
}

/// Names a loaded panel, or nothing. It may be kept; what it answers is good until something is resized.
/// A panel whose definition is swapped out reads as empty.
class Panel {
public:
    Panel() = default;
    explicit Panel(PoolObject object) : object_(object) {}

    explicit operator bool() const { return static_cast<bool>(object_); }
    friend bool operator==(Panel, Panel) = default;

    PoolObject object() const { return object_; }
    PanelHead& head() const { return OverlayOrBlank<PanelHead>(object_.bytes()); }
    Name name() const { return head().object.name; }
    Window owner() const { return Window(head().object.ownerId); }

    bool hasDefinition() const { return head().definitionLength != 0; }
    common::Bytes definition() const;
    Region section(Section section) const;

    Record header() const { return section(Section::Header).recordAt(0); }
    PanelGeometry& geometry() const { return OverlayOrBlank<PanelGeometry>(header().part(Part::Numbers)); }
    PanelProperties& properties() const {
        return OverlayOrBlank<PanelProperties>(header().part(Part::Letters));
    }
    common::Bytes text(PanelText text) const { return header().text(static_cast<std::size_t>(text)); }

    /// All of the run-time data, with the state bytes and value entries.
    Region runtimeRegion() const;
    PanelRuntimeData& runtime() const { return OverlayOrBlank<PanelRuntimeData>(runtimeRegion().bytes()); }
    common::Flags<FieldState>& fieldState(FieldId id) const;

private:
    PoolObject object_;
};

}  // namespace runtime
