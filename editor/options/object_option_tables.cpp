/*
 * Describes, as constant data, how the bytes of each option dialog's value area correspond to
 * attributes of a field, static, group or repeat group. A row gives a place and width in the value
 * area, the form of the answer, the attribute area and offset it belongs to, and for some forms
 * one extra value. The dialog code uses the same rows to show an object and to store the changed
 * answers. Some callers also pick rows by index, so the order of the rows matters as much as their
 * places.
 */
#include "editor/options/object_option_tables.h"

#include <cstddef>

#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

using runtime::FieldAttributes;
using runtime::FieldLayout;
using runtime::FieldText;
using runtime::GroupAttributes;
using runtime::RepeatAttributes;
using runtime::RepeatLayout;
using runtime::StaticAttributes;
using runtime::StaticLayout;
using enum AnswerForm;
using enum AttributeArea;

// Narrows without a check, so the offsets must stay below 65536.
constexpr auto At(std::size_t offset) {
    return static_cast<std::uint16_t>(offset);
}
// Puts a text item into the row's last place, where other forms carry a given value, a flag or a
// second offset.
constexpr auto Item(FieldText text) {
    return static_cast<std::int16_t>(text);
}

/// A colour answered 'y' without a colour gets this one; a font, the default font.
constexpr std::int16_t kGivenColor = 1;
// For the focus colour of the input dialog, which does not get kGivenColor.
constexpr std::int16_t kGivenCurrentColor = 2;
constexpr std::int16_t kGivenFont = -1;
// Letters are widened to 16 bits because they share the row's last place with colours, fonts and
// flags.
constexpr auto kYes = static_cast<std::int16_t>('y');
constexpr auto kNo = static_cast<std::int16_t>('n');

// EditFieldDisplayOptions() passes rows 0 and 1 as the colour and font rows, so these two must
// stay first here and in kStaticDisplay.
constexpr Answer kFieldDisplay[] = {
    {0, 1, GivenByte, Letters, At(offsetof(FieldAttributes, color)), kGivenColor},
    {1, 1, GivenWord, Numbers, At(offsetof(FieldLayout, fontId)), kGivenFont},
    {2, 1, GivenByte, Letters, At(offsetof(FieldAttributes, blankIfZero)), kYes},
    {3, 1, Letter, Letters, At(offsetof(FieldAttributes, justify))},
    {4, 5, Number, Numbers, At(offsetof(FieldLayout, width))},
    {9, 5, Number, Numbers, At(offsetof(FieldLayout, height))},
};

// Places and widths match kFieldDisplay row for row, because one panel shows both: a place moved
// in one table must move in the other.
constexpr Answer kStaticDisplay[] = {
    {0, 1, GivenByte, Letters, At(offsetof(StaticAttributes, color)), kGivenColor},
    {1, 1, GivenWord, Numbers, At(offsetof(StaticLayout, fontId)), kGivenFont},
    // A static is never blank for being zero.
    {2, 1, Fixed, Letters, 0, kNo},
    {3, 1, Letter, Letters, At(offsetof(StaticAttributes, justify))},
    {4, 5, Number, Numbers, At(offsetof(StaticLayout, width))},
    {9, 5, Number, Numbers, At(offsetof(StaticLayout, height))},
};

// EditFieldInputOptions() picks row 6, the focus colour, by index. The fill character's row
// carries a second offset, that of the data type, in its last place.
constexpr Answer kFieldInput[] = {
    {0, 1, Letter, Letters, At(offsetof(FieldAttributes, letterCase))},
    {1, 1, Letter, Letters, At(offsetof(FieldAttributes, cursorShape))},
    {2, 1, Letter, Letters, At(offsetof(FieldAttributes, usage))},
    {3, 1, FillCharacter, Letters, At(offsetof(FieldAttributes, fillCharacter)),
     static_cast<std::int16_t>(offsetof(FieldAttributes, dataType))},
    {4, 1, GivenByte, Letters, At(offsetof(FieldAttributes, blankFirst)), kYes},
    // 'y' answers that embedded blanks are refused, which the byte holds as 'n': they are not allowed.
    {5, 1, GivenByte, Letters, At(offsetof(FieldAttributes, embeddedBlanks)), kNo},
    {6, 1, GivenByte, Letters, At(offsetof(FieldAttributes, focusColor)), kGivenCurrentColor},
    {7, 1, Bit, Letters, At(offsetof(FieldAttributes, flags)), 1},
    {8, 1, Letter, Letters, At(offsetof(FieldAttributes, initializeIfNumeric))},
};

// Five answers share this attribute, each with its own flag. In kFieldData a flag's number must be
// the very next row, because the data dialog takes rows 0, 2, 4 and 6 as flags and adds one for
// the number's row, its state and the flag's tab number: the flag in row 2 has its number in row
// 3, state 3 and tab 3. The flag in row 8 has no number behind it.
constexpr auto kProgramData = At(offsetof(FieldAttributes, programData));
constexpr auto Flag(runtime::ProgramData flag) {
    return static_cast<std::int16_t>(flag);
}

/// The flags fix the field's place in the program's areas; each number counts only while its flag is set.
constexpr Answer kFieldData[] = {
    {0, 1, Bit, Letters, kProgramData, Flag(runtime::ProgramData::FixedOffset)},
    {1, 5, UnsignedNumber, Numbers,
     At(offsetof(FieldLayout, head) + offsetof(runtime::FieldHead, programOffset))},
    {6, 1, Bit, Letters, kProgramData, Flag(runtime::ProgramData::FixedLength)},
    {7, 3, Number, Numbers, At(offsetof(FieldLayout, programLength))},
    {10, 1, Bit, Letters, kProgramData, Flag(runtime::ProgramData::FixedNumber)},
    {11, 3, Number, Numbers, At(offsetof(FieldLayout, programNumber))},
    {14, 1, Bit, Letters, kProgramData, Flag(runtime::ProgramData::FixedDecimals)},
    {15, 2, ByteNumber, Letters, At(offsetof(FieldAttributes, decimals))},
    {17, 1, Bit, Letters, kProgramData, Flag(runtime::ProgramData::OldGroupOrScrollBar)},
};

// Row 0 must stay the help key: the support dialog hands its place to CaptureKeyCode(), which
// works on exactly three digits. The two texts are found by their item, so their offset is 0. The
// last one ends at 91 + 80 = 171, which is why this table alone has twice the usual value length.
constexpr Answer kFieldSupport[] = {
    {0, 3, Number, Numbers, At(offsetof(FieldLayout, helpKey))},
    {3, 8, Characters, Letters, At(offsetof(FieldAttributes, helpPanel))},
    {11, 80, Text, Letters, 0, Item(FieldText::HelpKeyword)},
    {91, 80, Text, Letters, 0, Item(FieldText::Message)},
};

// The OwnRule rows, name and colour, are shown and stored by the group dialog itself, since the
// select type decides which colour byte is meant. That code finds name, select type and colour as
// rows 0, 1 and 3, and reads as many bytes of the name as the row is wide, so the width must not
// exceed the attribute.
constexpr Answer kGroup[] = {
    {0, 30, OwnRule, Letters, At(offsetof(GroupAttributes, name))},
    {30, 1, Letter, Letters, At(offsetof(GroupAttributes, selectType))},
    {31, 1, Letter, Letters, At(offsetof(GroupAttributes, border))},
    {32, 1, OwnRule, Letters, At(offsetof(GroupAttributes, color))},
    {33, 1, YesWhenZero, Letters, At(offsetof(GroupAttributes, tabWithin)), kNo},
};

// No row is picked by index here, so only the places have to agree with the panel. The gaps use
// the signed form, the row and column counts the plain one.
constexpr Answer kRepeatGroup[] = {
    {0, 3, Number, Numbers, At(offsetof(RepeatLayout, rows))},
    {3, 3, SignedNumber, Numbers, At(offsetof(RepeatLayout, verticalGap))},
    {6, 3, Number, Numbers, At(offsetof(RepeatLayout, columns))},
    {9, 3, SignedNumber, Numbers, At(offsetof(RepeatLayout, horizontalGap))},
    {12, 1, Letter, Letters, At(offsetof(RepeatAttributes, tabbing))},
    {13, 1, Letter, Letters, At(offsetof(RepeatAttributes, border))},
};

// Must cover the end of a table's last answer, as the dialogs index the values by these places
// directly.
constexpr std::size_t kValues = 100;
// The data dialog writes states up to index 7; the display and input tables ask for no states at
// all.
constexpr std::size_t kStates = 100;

// The spans only refer to the arrays above, which live as long as the program, as do the
// references handed out below.
const OptionDialogTable kFieldDisplayTable{Name("$flddisp"), kValues, 0, kFieldDisplay};
const OptionDialogTable kStaticDisplayTable{Name("$flddisp"), kValues, 0, kStaticDisplay};
const OptionDialogTable kFieldInputTable{Name("$fldinpt"), kValues, 0, kFieldInput};
const OptionDialogTable kFieldDataTable{Name("$flddata"), kValues, kStates, kFieldData};
const OptionDialogTable kFieldSupportTable{Name("$fldsupp"), 2 * kValues, kStates, kFieldSupport};
const OptionDialogTable kGroupTable{Name("$fldgrps"), kValues, kStates, kGroup};
const OptionDialogTable kRepeatGroupTable{Name("$repgrps"), kValues, kStates, kRepeatGroup};

}  // namespace

const OptionDialogTable& FieldDisplayTable() {
    return kFieldDisplayTable;
}
const OptionDialogTable& StaticDisplayTable() {
    return kStaticDisplayTable;
}
const OptionDialogTable& FieldInputTable() {
    return kFieldInputTable;
}
const OptionDialogTable& FieldDataTable() {
    return kFieldDataTable;
}
const OptionDialogTable& FieldSupportTable() {
    return kFieldSupportTable;
}
const OptionDialogTable& GroupTable() {
    return kGroupTable;
}
const OptionDialogTable& RepeatGroupTable() {
    return kRepeatGroupTable;
}

}  // namespace editor
