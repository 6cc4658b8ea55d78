/*
 * Ties each place in a panel dialog's value area to the attribute or text behind it. A row names
 * the place and length of an answer, its form, the area and offset of the attribute and, for some
 * forms, a mask, text item or special value. The edit functions hand these rows to OptionDialog
 * with a PanelSubject, which turns area and offset into bytes of the header or the settings. Some
 * of those functions also pick rows by index, so the order of rows matters as much as their
 * places.
 */
#include "editor/options/panel_option_tables.h"

#include <array>
#include <cstddef>

#include "editor/entry/editor_state.h"
#include "runtime/core/records/panel_header.h"

namespace editor {
namespace {

using runtime::PanelGeometry;
using runtime::PanelProperties;
using runtime::PanelText;
using enum AnswerForm;
using enum AttributeArea;

// The cast cuts without warning, so offsets and places must stay below 65536.
constexpr auto At(std::size_t offset) {
    return static_cast<std::uint16_t>(offset);
}
// Text rows carry the item number where bit rows carry their mask; their offset stays 0, since a
// text is found by item.
constexpr auto Item(PanelText text) {
    return static_cast<std::int16_t>(text);
}
template <typename Flag>
constexpr auto Mask(Flag flag) {
    return static_cast<std::int16_t>(flag);
}

/// A panel's colour and font are chosen with their pickers: 'y' keeps what is there and invents none.
constexpr std::int16_t kNoneInvented = 0;
constexpr std::int16_t kGivenCurrentColor = 2;
/// A message line that the runtime keeps.
constexpr std::int16_t kKeptMessageLine = -1;

constexpr auto kFlags = At(offsetof(PanelProperties, flags));
constexpr auto kOptions = At(offsetof(PanelProperties, options));
constexpr auto kPanelTextOptions = At(offsetof(PanelProperties, textOptions));
constexpr auto kSettingsTextOptions = At(offsetof(PanelSettings, textOptions));

using runtime::PanelFlag;
using runtime::PanelOption;
using runtime::TextOption;

// EditAppearanceOptions picks the title, colour, font and the two flag bits as rows 0, 3, 4, 5 and
// 6. A row put in before them shifts these indexes and must be followed there.
constexpr Answer kAppearance[] = {
    {0, 80, Text, Letters, 0, Item(PanelText::Title)},
    {80, 80, Text, Letters, 0, Item(PanelText::Description)},
    {160, 1, Letter, Letters, At(offsetof(PanelProperties, windowStyle))},
    {161, 1, GivenByte, Settings, At(offsetof(PanelSettings, color)), kNoneInvented},
    {162, 1, GivenWord, Numbers, At(offsetof(PanelGeometry, fontId)), kNoneInvented},
    {163, 1, Bit, Letters, kFlags, Mask(PanelFlag::SystemColorForCustoms)},
    {164, 1, Bit, Letters, kFlags, Mask(PanelFlag::OverlaidIcons)},
    {165, 1, Bit, Letters, kOptions, Mask(PanelOption::Use3DEffects)},
};

// Two letters in one number: Overrides in the low byte, Always in the high one. Letters 0x41 and
// 0x42 would give 0x4241. The casts to unsigned char keep a negative char from spreading its sign
// over the other byte.
constexpr std::int16_t kBackTabLetters =
    static_cast<std::int16_t>(static_cast<unsigned char>(runtime::BackTabRule::Overrides) |
                              (static_cast<unsigned char>(runtime::BackTabRule::Always) << 8));

// Row 0 is the one that F2 acts on in EditPanelInputOptions.
constexpr Answer kPanelInput[] = {
    {0, 1, GivenByte, Letters, At(offsetof(PanelProperties, focusColor)), kGivenCurrentColor},
    {1, 3, Number, Numbers, At(offsetof(PanelGeometry, overrideKey))},
    {4, 1, EitherLetter, Letters, At(offsetof(PanelProperties, backTabRule)), kBackTabLetters},
    {5, 1, BitClear, Settings, At(offsetof(PanelSettings, flags)), Mask(PanelFlag::DoubleClickIsNotEnter)},
};

constexpr Answer kNumeric[] = {
    {0, 1, Letter, Letters, At(offsetof(PanelProperties, blankNumerics))},
    {1, 1, Letter, Letters, At(offsetof(PanelProperties, shiftNumerics))},
    {2, 1, Letter, Letters, At(offsetof(PanelProperties, assumeDecimal))},
    {3, 1, Letter, Letters, At(offsetof(PanelProperties, initializeNumerics))},
    {4, 1, Letter, Letters, At(offsetof(PanelProperties, formatNumerics))},
};

constexpr Answer kCursorControl[] = {
    {0, 1, Letter, Settings, At(offsetof(PanelSettings, cursorShape))},
    {1, 1, Letter, Letters, At(offsetof(PanelProperties, cursorMovement))},
    {2, 1, Letter, Letters, At(offsetof(PanelProperties, cursorSkip))},
    {3, 1, Letter, Letters, At(offsetof(PanelProperties, cursorWrap))},
};

// EditPanelSupportOptions puts a captured help key at the place of row 0, and F3 there acts on row
// 4, the colour of the message line. The last text starts at 93 and ends at 173.
constexpr Answer kPanelSupport[] = {
    {0, 3, Number, Settings, At(offsetof(PanelSettings, helpKey))},
    {3, 8, Characters, Letters, At(offsetof(PanelProperties, helpPanel))},
    {11, 80, Text, Letters, 0, Item(PanelText::HelpKeyword)},
    {91, 1, WordEquals, Settings, At(offsetof(PanelSettings, messageLength)), kKeptMessageLine},
    {92, 1, GivenByte, Letters, At(offsetof(PanelProperties, messageLineColor)), kGivenCurrentColor},
    {93, 80, Text, Letters, 0, Item(PanelText::Message)},
};

/// Each row: the code in three digits, and its mark.
constexpr std::array<Answer, 2 * kControlKeyRows> ControlKeyRows() {
    // Two answers for each key: row 2 of the table gives answer 4, its digits at 8, and answer 5,
    // its mark at 11. The rule is their own because the codes lie in a text of varying length:
    // ShowControlKeys fills these places and TypedControlKeys reads them back, so the offset 0
    // names no attribute.
    std::array<Answer, 2 * kControlKeyRows> rows{};
    for (std::size_t row = 0; row < kControlKeyRows; ++row) {
        rows[2 * row] = {At(row * kControlKeyRowLength), kControlKeyDigits, OwnRule, Letters, 0};
        rows[2 * row + 1] = {At(row * kControlKeyRowLength + kControlKeyDigits), 1, OwnRule, Letters, 0};
    }
    return rows;
}
constexpr auto kControlKeys = ControlKeyRows();

/// The dialog's place, from 1, of each cursor-key slot; 0 where the slot is not shown.
constexpr std::uint8_t kCursorKeyPlaces[PanelSettings::kCursorKeyCount] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20, 17, 18, 23, 24, 0, 21, 22, 15, 16};
// Must equal the number of slots with a place other than 0. One more such slot would write past
// the array and stop the compilation; one fewer would leave an empty row at the end.
constexpr std::size_t kShownCursorKeys = 24;
constexpr std::size_t kKeyDigits = 3;

// Rows come in the order of the slots, not of their places. Slot 14 has place 19, so its digits
// stand at 18 * 3 = 54. EditCursorKeys works out the same position from the field number, so field
// 19 must be the one for place 19.
constexpr std::array<Answer, kShownCursorKeys> CursorKeyRows() {
    std::array<Answer, kShownCursorKeys> rows{};
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < PanelSettings::kCursorKeyCount; ++slot) {
        const std::size_t place = kCursorKeyPlaces[slot];
        // A hidden slot gets no row, so storing the answers leaves its key alone. From there on
        // the row index is one behind the slot: slot 21 is row 20.
        if (place == 0) continue;
        rows[next++] = {At((place - 1) * kKeyDigits), kKeyDigits, Number, Settings,
                        At(offsetof(PanelSettings, cursorKeys) + slot * sizeof(runtime::KeyCode))};
    }
    return rows;
}
constexpr auto kCursorKeys = CursorKeyRows();

constexpr Answer kPanelData[] = {
    {0, 1, YesWhenZero, Letters, At(offsetof(PanelProperties, programDateFormat)),
     static_cast<std::int16_t>(runtime::DateFormat::DayMonthYear)},
};

// Two rows may share one place, so that a single answer goes to both areas. This puts the later
// row indexes two ahead of their places: IgnoreCellSize stands at place 8 but is row 10, the index
// that EditTextOptions tests.
constexpr Answer kTextOptions[] = {
    // The first two are the panel's own as well as its kept ones; the kept ones are shown.
    {0, 1, Bit, Letters, kPanelTextOptions, Mask(TextOption::NoFieldBorders)},
    {0, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoFieldBorders)},
    {1, 1, Bit, Letters, kPanelTextOptions, Mask(TextOption::NoPushButtonBorders)},
    {1, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoPushButtonBorders)},
    {2, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoIcons)},
    {3, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::AutosizeToScreen)},
    {4, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoWindowBorder)},
    {5, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoTitleBar)},
    {6, 1, Bit, Settings, kSettingsTextOptions, Mask(TextOption::NoSystemMenu)},
    {7, 1, Bit, Letters, kFlags, Mask(PanelFlag::NoFocusColor)},
    {8, 1, Bit, Letters, kFlags, Mask(PanelFlag::IgnoreCellSize)},
    {9, 1, Bit, Letters, kFlags, Mask(PanelFlag::NoTopBorder)},
    {10, 1, Bit, Letters, kOptions, Mask(PanelOption::OldScrollingPanel)},
    {11, 1, Bit, Letters, kOptions, Mask(PanelOption::OldWindowTitle)},
    {12, 1, Bit, Letters, kOptions, Mask(PanelOption::OldMnemonics)},
    {13, 1, Bit, Letters, kOptions, Mask(PanelOption::AlwaysPassData)},
};

// The places follow each other without a gap: two division names of nine from 5 and 14, two totals
// of four from 23 and 27, and the last letter at 31. A changed length moves all places behind it
// in SizingPlace.
constexpr Answer kSizing[] = {
    {kSizingCellWidth, 2, Number, Settings, At(offsetof(PanelSettings, cellWidth))},
    {kSizingCellHeight, 2, Number, Settings, At(offsetof(PanelSettings, cellHeight))},
    {kSizingCellKind, 1, OwnRule, Letters, At(offsetof(PanelProperties, cellUnits))},
    {kSizingWidthDivision, kDivisionNameLength, OwnRule, Letters,
     At(offsetof(PanelProperties, cellWidthDivision))},
    {kSizingHeightDivision, kDivisionNameLength, OwnRule, Letters,
     At(offsetof(PanelProperties, cellHeightDivision))},
    {kSizingTotalWidth, 4, Number, Numbers, At(offsetof(PanelGeometry, totalWidth))},
    {kSizingTotalHeight, 4, Number, Numbers, At(offsetof(PanelGeometry, totalHeight))},
    {kSizingTotalKind, 1, OwnRule, Letters, kOptions},
};

// The same two attributes as rows 3 and 4 of the appearance dialog, so a change made in either
// shows in both. EditToolbarOptions gives row 0 to F2 and row 1 to F3.
constexpr Answer kToolbarOptions[] = {
    {0, 1, GivenByte, Settings, At(offsetof(PanelSettings, color)), kNoneInvented},
    {1, 1, GivenWord, Numbers, At(offsetof(PanelGeometry, fontId)), kNoneInvented},
};

// A value area must reach past the last answer of its rows. The appearance rows end at 166 and so
// take two of these; the cursor keys end at 72 and fit in one.
constexpr std::size_t kValues = 100;
constexpr std::size_t kStates = 100;

const OptionDialogTable kAppearanceTable{Name("$appears"), 2 * kValues, 0, kAppearance};
const OptionDialogTable kPanelInputTable{Name("$inptpan"), kValues, 0, kPanelInput};
const OptionDialogTable kNumericTable{Name("$numeric"), kValues, 0, kNumeric};
const OptionDialogTable kCursorControlTable{Name("$cursctr"), kValues, 0, kCursorControl};
// Its answers reach beyond a hundred bytes.
const OptionDialogTable kPanelSupportTable{Name("$support"), 2 * kValues, 0, kPanelSupport};
// Exactly 400 bytes with none to spare: the mark of the last row is byte 399.
const OptionDialogTable kControlKeysTable{Name("$ctrkeys"), kControlKeyRows* kControlKeyRowLength, 0,
                                          kControlKeys};
const OptionDialogTable kCursorKeysTable{Name("$curkeys"), kValues, 0, kCursorKeys};
const OptionDialogTable kPanelDataTable{Name("$pandata"), kValues, 0, kPanelData};
const OptionDialogTable kTextOptionsTable{Name("$textopt"), kValues, 0, kTextOptions};
// Among the panel tables, the only one that asks for a state area.
const OptionDialogTable kSizingTable{Name("$sizing"), 2 * kValues, kStates, kSizing};
const OptionDialogTable kToolbarOptionsTable{Name("$tbaropt"), 2 * kValues, 0, kToolbarOptions};

// A new table has to be added here by hand, or AllOptionDialogTables does not give it. The first
// seven come from the functions for the object dialogs, the other eleven from above.
const OptionDialogTable* const kAllTables[] = {
    &FieldDisplayTable(), &StaticDisplayTable(), &FieldInputTable(),   &FieldDataTable(),
    &FieldSupportTable(), &GroupTable(),         &RepeatGroupTable(),  &kAppearanceTable,
    &kPanelInputTable,    &kNumericTable,        &kCursorControlTable, &kPanelSupportTable,
    &kControlKeysTable,   &kCursorKeysTable,     &kPanelDataTable,     &kTextOptionsTable,
    &kSizingTable,        &kToolbarOptionsTable,
};

}  // namespace

// The table lives as long as the program, which lets PanelDialog keep a reference to it instead of
// a copy.
const OptionDialogTable& AppearanceTable() {
    return kAppearanceTable;
}
const OptionDialogTable& PanelInputTable() {
    return kPanelInputTable;
}
// Goes through RunPlainDialog, which stores the rows with no step of its own for any of them; a
// row with its own rule would need a separate edit function.
const OptionDialogTable& NumericTable() {
    return kNumericTable;
}
const OptionDialogTable& CursorControlTable() {
    return kCursorControlTable;
}
const OptionDialogTable& PanelSupportTable() {
    return kPanelSupportTable;
}
// EditControlKeys does not store through these rows: it writes the whole key list back as one
// text.
const OptionDialogTable& ControlKeysTable() {
    return kControlKeysTable;
}
const OptionDialogTable& CursorKeysTable() {
    return kCursorKeysTable;
}
const OptionDialogTable& PanelDataTable() {
    return kPanelDataTable;
}
const OptionDialogTable& TextOptionsTable() {
    return kTextOptionsTable;
}
const OptionDialogTable& SizingTable() {
    return kSizingTable;
}
const OptionDialogTable& ToolbarOptionsTable() {
    return kToolbarOptionsTable;
}

// The span views a static array, so callers may keep it.
std::span<const OptionDialogTable* const> AllOptionDialogTables() {
    return kAllTables;
}

}  // namespace editor
