// The letters and small numbers that several kinds of record share.
#pragma once

#include <cstdint>

#include "common/padded_text.h"

namespace runtime {

/// A COBOL data name.
using DataName = common::PaddedText<30>;

/// 0 is the panel's colour, or else the window's; 1-10 are built in; the program defines the rest.
using ColorNumber = std::uint8_t;
inline constexpr ColorNumber kWindowColor = 4;
inline constexpr ColorNumber kSystemEntryColor = 7;
/// Grey text on whatever lies behind it.
inline constexpr ColorNumber kGreyedColor = 10;
inline constexpr int kFirstUserColor = 11;

/// 0 is the panel's font, or else the default one; the program defines the positive ones.
using FontId = std::int16_t;
inline constexpr FontId kFixedPitchFont = -1;
inline constexpr FontId kPreviewFont = -2;

/// Widths and heights of items are in tenths of a cell.
inline constexpr int kTenths = 10;
inline constexpr int kDefaultCellWidth = 8;
inline constexpr int kDefaultCellHeight = 16;

/// In a caption, it stands before the letter that chooses the item.
inline constexpr char kMnemonicMark = '~';

/// A setting whose zero leaves the decision to the panel, or to the default.
enum class YesNo : char { Default = 0, Yes = 'y', No = 'n' };

enum class Justify : char { None = 0, Left = 'l', Right = 'r', Centre = 'c', ShiftLeftForInput = 's' };

/// `Right`, `Centre`, or `None` for all that draw a text from the left.
constexpr Justify AwayFromLeftEdge(Justify justify) {
    return justify == Justify::Right || justify == Justify::Centre ? justify : Justify::None;
}

enum class CursorShape : char { Default = 0, Underline = 'y', None = 'n', Block = 'b', VerticalBar = 'v' };

enum class BorderType : char {
    None = 0,
    Default = 'l',
    Old3D = '3',
    Thin3D = 't',
    // Of groups.
    System3D = 'P',
    Line = 'a',
    ThickLine = 'A',
    Raised = 'b',
    ThickRaised = 'B',
    Lowered = 'c',
    ThickLowered = 'C',
    Engraved = 'd',
    ThickEngraved = 'D',
    Rimmed = 'e',
    ThickRimmed = 'E',
    // Of image buttons.
    Dynamic = 'd',
    Rounded = 'r',
    Square = 's',
    RoundedWithin = 'p',
    SquareWithin = 'q',
    // Never stored: what the border painter is given in place of the first three.
    GroupDefault = 'Q',
    RepeatGroupDefault = 'R',
    FieldOld3D = 'S',
    FieldThin3D = 'T',
};

enum class WindowStyle : char {
    Default = 0,
    Dialog = 'd',
    RaisedBorder = 'e',
    MainWindow = 'm',
    NoBorder = 'n',
    UnownedDialog = 'o',
    Popup = 'p',
    Resizable = 'r',
    SunkenBorder = 's',
    TabPage = 't',
    ToolWindow = 'f',
    /// Panes that the user drags sideways, and up and down.
    VerticalSplitter = 'v',
    HorizontalSplitter = 'h',
};

/// What a cell is measured by: pixels, or a stock font.
enum class CellUnits : std::uint8_t {
    Pixels = 0,
    LargeFont = 3,
    SmallBoldFont = 4,
    SmallFont = 5,
    FixedFont = 7
};

}  // namespace runtime
