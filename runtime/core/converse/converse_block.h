// The block of `converse-panel` and `get-input`, and the runtime's working copy of it.
#pragma once

#include "runtime/core/records/panel_header.h"

namespace runtime {

enum class CursorMode : std::uint16_t {
    /// Input starts at the record's cursor cell.
    StartAtCell = 0x01,
    /// Only when it stands alone: the cursor's column counts from the field's, both in and out.
    WithinField = 0x02,
    /// No field takes the focus.
    NoField = 0x04,
};

/// What `ConverseRecord::nextTop` and `nextOffset` say about the start field.
enum class StartPositioning : std::int16_t {
    None = 0,
    /// Its repeat group is scrolled there.
    ScrollGroup = 1,
    /// They are the start and the end of a selection in its multi-line edit control.
    SelectText = 2,
};

/// Any letter but 0 makes a switch to another window end the conversation.
enum class SwitchReporting : char {
    Off = 0,
    On = 'y',
    /// Input that does not pass validation is kept for the user's return, in place of being refused.
    KeepingInput = 'x',
};

enum class MouseReporting : char { Off = 0, On = 'y', RightButton = 'r', BothButtons = 'o' };

enum class CaptureRequest : char {
    None = 0,
    Release = 'n',
    Capture = 'y',
    ReportOutside = 'x',
    /// These two also count the window whose id is in `ConverseRecord::eventValue` as inside.
    CaptureWithSecondWindow = 'w',
    ReportWithSecondWindow = 'v',
    DragItems = 'd',
    /// Leaves the capture alone, and makes every field display-only.
    FieldsDisplayOnly = 'o',
};

/// The "Unfocused" ones leave the focus alone in their first wait, which turns them into the plain ones.
enum class WaitMode : char {
    ForInput = 0,
    ForInputUnfocused = 's',
    NoInput = 'n',
    EveryKeyReturns = '1',
    Poll = 'k',
    PollUnfocused = 'c',
    TimeoutPerWait = 'a',
    TimeoutPerWaitUnfocused = 'b',
    RunningTimeout = 't',
    RunningTimeoutUnfocused = 'u',
};

enum class OriginMode : std::int16_t { Unchanged = 0, Set = 1, Add = 2 };

enum class OpenOption : char { None = 0, OpenWindow = 'y', TakeOverWindow = 'x' };

enum class DisplayOption : char { Display = 0, OnlyOpen = 'o', ParentToo = 't', NoDisplay = 'n' };

#pragma pack(push, 1)

/// The ways of naming one field.
struct FieldPlace {
    FieldId id;
    std::int16_t fieldNumber;
    std::int16_t tabNumber;
    std::int16_t occurrence;  // The table row in a repeat group, from 1; otherwise 0.
};

struct ConverseRecord {
    KeyCode key;
    FieldPlace next;  // Where input starts; afterwards, where it should start next time.
    FieldPlace ended;
    std::int16_t eventValue;
    common::Flags<CursorMode> cursorMode;
    std::int16_t cursorRow;  // From the panel's origin.
    std::int16_t cursorColumn;
    std::int16_t endedRow;
    std::int16_t endedColumn;
    StartPositioning positioning;
    // How far the repeat groups of the two fields are scrolled, down and sideways.
    std::int16_t nextTop;
    std::int16_t endedTop;
    std::int16_t nextOffset;
    std::int16_t endedOffset;

    bool isCursorWithinField() const { return cursorMode == common::Flags{CursorMode::WithinField}; }
};
static_assert(sizeof(ConverseRecord) == 40);

struct PanelControlRecord {
    Name panelName;  // Blank for the window's current panel.
    DataName nextFieldName;
    DataName endedFieldName;
    std::uint8_t controlEventData[30];
    SwitchReporting switchReporting;
    char returnOnResize;  // On with any letter.
    MouseReporting mouseReporting;
    CaptureRequest capture;
    WaitMode wait;
    CursorShape cursorShape;
    YesNo modified;  // Older records end before this.
    std::uint8_t timeoutSeconds;

    bool returnsOnMouse() const {
        return mouseReporting == MouseReporting::On || mouseReporting == MouseReporting::BothButtons;
    }
    bool returnsOnRightButton() const {
        return mouseReporting == MouseReporting::RightButton || mouseReporting == MouseReporting::BothButtons;
    }
};
static_assert(sizeof(PanelControlRecord) == 106);

struct ConversePosition {
    OriginMode mode;
    std::int16_t row;
    std::int16_t column;
};

struct ConverseOptions {
    OpenOption open;
    DisplayOption display;
};

#pragma pack(pop)

/// The areas of the block, in their order.
enum class ConverseArea { Record, Control, Position, Options, Values, Colors, States, Skipped, Selections };

inline common::Bytes AreaOf(ParameterBlock block, ConverseArea area) {
    return block.area(static_cast<std::size_t>(area));
}

/// The records of the conversation under way; between calls, those of the last one. They are copies, so
/// they are always there and always whole, however short the caller's are.
ConverseRecord& BoundRecord();
PanelControlRecord& BoundControl();

/// Takes the block's records as the bound ones. Nothing goes back to the block.
void BindConverseBlock(ParameterBlock block);

/// Blanks the bound records, unless a conversation is under way.
void DropConverseBinding();

/// False before the first binding and after a dropped one.
bool HasConverseBinding();

/// How many conversations are under way, one inside the other.
int ConversationDepth();

bool IsConversing();

/// Binds a conversation's records while it lives, and then writes them back. Conversations nest: the
/// records of an outer one are bound again afterwards.
class ConverseBinding {
public:
    ConverseBinding(common::Bytes record, common::Bytes control);
    explicit ConverseBinding(ParameterBlock block)
        : ConverseBinding(AreaOf(block, ConverseArea::Record), AreaOf(block, ConverseArea::Control)) {}
    ConverseBinding(const ConverseBinding&) = delete;
    ConverseBinding& operator=(const ConverseBinding&) = delete;
    ~ConverseBinding();

private:
    common::Bytes record_;
    common::Bytes control_;
    ConverseRecord outerRecord_ = BoundRecord();
    PanelControlRecord outerControl_ = BoundControl();
};

}  // namespace runtime
