// The record that describes a panel as a whole. It is also the block of the panel definition codes.
#pragma once

#include "common/flags.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/records/letters.h"
#include "runtime/core/records/record.h"

namespace runtime {

using FieldId = std::int16_t;

enum class PanelFlag : std::uint8_t {
    IgnoreEdits = 0x02,
    NoFocusColor = 0x04,
    IgnoreCellSize = 0x08,
    NoTopBorder = 0x10,
    SystemColorForCustoms = 0x20,
    DoubleClickIsNotEnter = 0x40,
    /// Images are drawn first, and in hit tests the last field wins.
    OverlaidIcons = 0x80,
};

enum class TextOption : std::uint8_t {
    NoFieldBorders = 0x01,
    NoPushButtonBorders = 0x02,
    FieldMarkers = 0x04,
    NoIcons = 0x08,
    AutosizeToScreen = 0x10,
    NoWindowBorder = 0x20,
    NoTitleBar = 0x40,
    NoSystemMenu = 0x80,
};

/// The "Old" ones bring back how panels of version 2 behaved.
enum class PanelOption : std::uint8_t {
    Use3DEffects = 0x01,
    SizeInHundredthsOfInch = 0x02,
    SizeChildrenToFit = 0x04,
    OldScrollingPanel = 0x08,
    OldWindowTitle = 0x10,
    OldCheckHiddenField = 0x20,
    OldMnemonics = 0x40,
    AlwaysPassData = 0x80,
};

enum class PanelExtra : std::uint8_t {
    MinimumWindowSize = 0x01,
    NoDisplay = 0x02,
    MessageLineInStatusBar = 0x04,
    PopupMenu = 0x08,
    WindowHelp = 0x10,
    ClipChildren = 0x20,
};

/// `PanelGeometry::messageLength` of a panel whose messages go to the outermost window's status bar.
inline constexpr std::int16_t kMessagesInOutermostStatusBar = -2;

enum class CursorMovement : char { Default = 0, Vertical = 'v' };

/// Whether Shift+Tab may leave a required field empty.
enum class BackTabRule : char { Default = 0, Always = 'a', Overrides = 'b', DoesNotOverride = 'c' };

/// How the program holds dates.
enum class DateFormat : char { YearMonthDay = 0, DayMonthYear = 'd', MonthDayYear = 'm', WithSlashes = '/' };

#pragma pack(push, 1)

struct PanelGeometry {
    std::int16_t width;  // In cells.
    std::int16_t height;
    std::int16_t row;  // Of the panel's origin in its window.
    std::int16_t column;
    std::int16_t fieldCount;
    std::int16_t programCount;    // Of the bytes in the caller's colour, state and selection areas.
    std::uint16_t programLength;  // Of the caller's value area.
    KeyCode helpKey;
    KeyCode overrideKey;  // Leaves a field without taking its input.
    FieldId startField;   // Also remembers whose message the message line shows.
    std::int16_t titleRows;
    FieldId defaultPushButton;
    std::int16_t carried;
    std::int16_t menuRows;
    std::int16_t totalWidth;  // The virtual size, or 0.
    std::int16_t totalHeight;
    std::int16_t messageLength;  // Negative for the kinds of message line that the runtime keeps.
    std::int16_t cellWidth;      // In pixels; 0 is the window's.
    std::int16_t cellHeight;
    FontId fontId;
};
static_assert(sizeof(PanelGeometry) == 40);

inline constexpr std::size_t kPanelHookDataLength = 8;

struct PanelProperties {
    Name name;
    Name menuName;
    std::uint8_t carried1;
    ColorNumber focusColor;
    YesNo cursorSkip;
    CursorShape cursorShape;
    CursorMovement cursorMovement;
    YesNo shiftNumerics;
    YesNo blankNumerics;
    YesNo assumeDecimal;
    YesNo formatNumerics;
    YesNo cursorWrap;
    YesNo initializeNumerics;
    BackTabRule backTabRule;
    CellUnits cellUnits;
    std::uint8_t carried2;
    common::Flags<PanelFlag> flags;
    std::uint8_t cellWidthDivision;
    std::uint8_t cellHeightDivision;
    std::uint8_t carried3[5];
    ColorNumber color;
    DateFormat programDateFormat;
    Name helpPanel;
    common::Flags<TextOption> textOptions;
    std::uint8_t hookData[kPanelHookDataLength];  // For the editor's read and write hooks.
    Name toolbar;
    ColorNumber messageLineColor;
    common::Flags<PanelOption> options;
    common::Flags<PanelExtra> extras;
    std::uint8_t carried4[2];
    YesNo showInputErrors;
    std::uint8_t carried5[3];
    WindowStyle windowStyle;
    std::uint8_t redrawInFull;  // At the next display.
};
static_assert(sizeof(PanelProperties) == 76);

#pragma pack(pop)

/// The texts of the header, in their order.
enum class PanelText {
    Description,
    Title,
    /// Key codes, whose places say what they do.
    CursorKeys,
    /// The keys that return to the program; a negated one does so without taking the input.
    ControlKeys,
    /// Pairs of key codes: to, from.
    KeyTranslations,
    Message,
    Carried,
    HelpKeyword,
};
inline constexpr std::size_t kPanelTextCount = 8;

inline constexpr RecordShape kPanelHeaderShape{HeaderSize(kPanelTextCount), sizeof(PanelGeometry),
                                               sizeof(PanelProperties)};

}  // namespace runtime
