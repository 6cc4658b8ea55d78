/*
 * Builds the constant tables that describe the property list, one descriptor a row, and picks the
 * table for an object. Small builder functions fill in the width and the usual flags, so that a
 * table entry states little more than its label, its place and what is special about it.
 * `PropertiesOf` sorts an object code to the accessor of its kind, and the accessors of panels,
 * fields, groups and repeat groups ask at each call whether a printed form is being designed. The
 * labels are more than display text: the code that applies a row compares them to decide what else
 * must change, so a renamed label loses that follow-up.
 */
#include "editor/properties/property_tables.h"

#include <array>

#include "editor/entry/editor_state.h"

namespace editor {
namespace {

using enum Presentation;
using Flags = common::Flags<PropertyFlag>;

// The default of `Row` and `Number`. `Text` and `Letter` have other defaults, so a row of theirs
// that is simply typed into its cell must pass this one, as "Format" and "Fill character" do.
constexpr Flags kNone{};
// `ApplyPropertyRow` returns before it stores anything for a row with this flag.
constexpr Flags kReadOnly{PropertyFlag::ReadOnly};
constexpr Flags kLongText{PropertyFlag::LongText};
constexpr Flags kPicker{PropertyFlag::Picker};
// Not the same as read-only: the early exit of `ApplyPropertyRow` tests `ReadOnly` alone, because
// whether these rows are protected depends on the object.
constexpr Flags kProgramSide{PropertyFlag::ProgramSide};
// Sends a panel change through `ApplyCellGeometry` instead of `KeepPanelHeaderValues`.
// `ChangesCells` also compares just the rows that carry this flag, so a header value that alters
// the cells must have it, or the objects are not rescaled.
constexpr Flags kGeometry{PropertyFlag::CellGeometry};
constexpr Flags kGeometryPicker{PropertyFlag::Picker, PropertyFlag::CellGeometry};
constexpr Flags kPickerLongText{PropertyFlag::Picker, PropertyFlag::LongText};
// Goes with a value list that is divided into sections by control type. The flag and such a list
// belong together, so change them as a pair.
constexpr Flags kByType{PropertyFlag::Picker, PropertyFlag::ByControlType};
// `ReadOnly` decides here: the row is turned away whether or not the object lets the program set
// the value.
constexpr Flags kReadOnlyProgramSide{PropertyFlag::ReadOnly, PropertyFlag::ProgramSide};

// Text item numbers, negative so that they can share `place` with byte offsets: `isText` goes by
// the sign. `textIndex` turns them into an index from 0, so `kText1` gives 0 and `kText6` gives
// -(-6) - 1 = 5. A positive number here would be taken for an offset into the letters part.
constexpr std::int16_t kText1 = -1, kText2 = -2, kText3 = -3, kText4 = -4, kText5 = -5, kText6 = -6,
                       kText7 = -7, kText8 = -8, kText9 = -9;

// The general builder, called directly for letters fields of several bytes. `Row("Name", 0, 30,
// Letters)` covers bytes 0 to 29 of the letters part, which is why a field's "Type" can stand at
// 30. Place and width have the same type, so swapping them still compiles. The label pointer is
// kept, not copied, so the text has to outlive the table, as a literal does.
PropertyDescriptor Row(const char* label, std::int16_t place, std::int16_t width, Presentation presentation,
                       Flags flags = kNone, ValueList values = nullptr) {
    // The values follow the member order of `PropertyDescriptor`; reordering its members means
    // reordering them here.
    return {label, place, width, presentation, flags, values};
}

// The width alone marks a heading; the place of 0 addresses nothing. Each table starts with one,
// so the first row with a value has index 1.
PropertyDescriptor Heading(const char* label) {
    return Row(label, 0, kHeadingRow, Letters, kReadOnly);
}

// The width marks a signed word of two bytes in the numbers part, and `place` is its byte offset,
// not its index. The same offset in a letters row is a different value: in the panel's table "Font
// id" is the word at 38 and "Color" the letter at 38. Here the flags come before the presentation,
// the reverse of `Row`, `Text` and `Letter`.
PropertyDescriptor Number(const char* label, std::int16_t place, Flags flags = kNone,
                          Presentation presentation = Letters, ValueList values = nullptr) {
    return Row(label, place, kNumberRow, presentation, flags, values);
}

// `item` is one of the negative `kText` numbers. The width is 0 because a text item has no fixed
// run of bytes in the letters part. Unless flags are passed, the row is edited in the long-text
// buffer; passing any replaces that default, so a picker row that also needs the buffer takes
// `kPickerLongText`.
PropertyDescriptor Text(const char* label, std::int16_t item, Presentation presentation = Letters,
                        Flags flags = kLongText, ValueList values = nullptr) {
    return Row(label, item, 0, presentation, flags, values);
}

/// A letter of the letters part.
PropertyDescriptor Letter(const char* label, std::int16_t place, Presentation presentation,
                          Flags flags = kPicker, ValueList values = nullptr) {
    // The width of 1 makes the value a single byte, so neighbouring letters lie at consecutive
    // offsets, such as 30 and 31 for a field's "Type" and "Protection".
    return Row(label, place, 1, presentation, flags, values);
}

namespace v = values;

// The places are those of `FieldLayout` (numbers) and `FieldAttributes` (letters).
const std::array kFieldRows{
    Heading("Field"),
    Row("Name", 0, 30, Letters),
    Letter("Control type", 69, Letters, kPicker, v::kControlType),
    Letter("Type", 30, Character, kByType, v::kFieldType),
    Letter("Protection", 31, Letters, kPicker, v::kProtection),
    Letter("Program control", 57, Letters, kByType, v::kProgramControl),
    Letter("Usage option", 65, LettersOrDefault, kByType, v::kUsage),
    Text("Format", kText1, Letters, kNone),
    Letter("Special format", 61, Letters, kByType, v::kSpecialFormat),
    Text("Value", kText3),
    Text("Caption", kText2),
    Text("Discrete values", kText6, DiscreteValues, kPicker),
    Letter("Border type", 72, Letters, kByType, v::kFieldBorder),
    Number("Font id", 42, kPicker, FontId),
    Letter("Color", 70, Color),
    Number("Help key", 34, kNone, Key),
    Text("Help keyword", kText9),
    Text("Message text", kText7),
    Number("Tab number", 18),
    Letter("Initialize if numeric", 37, LettersOrDefault, kByType, v::kInitializeIfNumeric),
    Letter("Miscellaneous", 38, BitFlags, kPicker, v::kFieldMiscellaneous),
    Row("Help panel", 40, 8, Letters),
    Letter("Required", 56, Letters, kByType, v::kRequired),
    Letter("Justify", 58, Letters, kByType, v::kFieldJustify),
    Letter("Fill character", 59, Letters, kNone),
    Letter("Case", 62, Letters, kByType, v::kCase),
    Letter("Imbedded blanks", 63, LettersOrDefault, kByType, v::kEmbeddedBlanks),
    Letter("Current color", 64, Color),
    Letter("Cursor show", 66, LettersOrDefault, kByType, v::kFieldCursorShow),
    Letter("Blank first", 67, LettersOrDefault, kByType, v::kBlankFirst),
    Letter("Blank if zero", 68, Letters, kByType, v::kRequired),
    Letter("Program data", 73, BitFlags, kPicker, v::kProgramData),
    Text("Range", kText5, Range, kPicker),
    Number("Row", 10),
    Number("Column", 12),
    Number("Width", 22),
    Number("Height", 24),
    Number("Id", 0, kReadOnly),
    Number("Program offset", 14, kProgramSide),
    Number("Field number", 16, kReadOnly),
    Number("Program number", 20, kProgramSide),
    Number("Maximum length", 26, kReadOnly),
    Number("Program length", 28, kProgramSide),
    Number("Item length", 30, kReadOnly),
    Number("Group id", 38, kReadOnly),
    Number("Repeat id", 40, kReadOnly),
    Letter("Decimals", 32, ByteNumber, kProgramSide),
    Letter("Mnemonic", 71, Letters, kProgramSide),
};

// What a printed form's fields have.
const std::array kFormFieldRows{
    Heading("Field"),
    Row("Name", 0, 30, Letters),
    Letter("Control type", 69, Letters, kPicker, v::kFormControlType),
    Letter("Type", 30, Character, kByType, v::kFormFieldType),
    Letter("Usage option", 65, LettersOrDefault, kByType, v::kFormUsage),
    Text("Format", kText1, Letters, kNone),
    Letter("Special format", 61, Letters, kByType, v::kSpecialFormat),
    Text("Value", kText3),
    Text("Caption", kText2),
    Text("Discrete values", kText6, DiscreteValues, kPicker),
    Letter("Border type", 72, Letters, kByType, v::kFormBorder),
    Number("Font id", 42, kPicker, FontId),
    Letter("Color", 70, Color),
    Letter("Initialize if numeric", 37, LettersOrDefault, kByType, v::kInitializeIfNumeric),
    Letter("Justify", 58, Letters, kByType, v::kFormJustify),
    Letter("Fill character", 59, Letters, kNone),
    Letter("Blank if zero", 68, Letters, kByType, v::kRequired),
    Letter("Program data", 73, BitFlags, kPicker, v::kProgramData),
    Number("Row", 10),
    Number("Column", 12),
    Number("Width", 22),
    Number("Height", 24),
    Number("Id", 0, kReadOnly),
    Number("Program offset", 14, kProgramSide),
    Number("Program number", 20, kProgramSide),
    Number("Maximum length", 26, kReadOnly),
    Number("Program length", 28, kProgramSide),
    Number("Repeat id", 40, kReadOnly),
    Letter("Decimals", 32, ByteNumber, kReadOnlyProgramSide),
};

// The places are those of `PanelGeometry` (numbers) and `PanelProperties` (letters).
const std::array kPanelRows{
    Heading("Panel"),
    Row("Name", 0, 8, Letters, kReadOnly),
    Text("Description", kText1),
    Text("Title", kText2),
    Row("Menu", 8, 8, Letters, kProgramSide),
    Row("Toolbar", 57, 8, Letters, kProgramSide),
    Letter("Window border type", 74, LettersOrDefault, kPicker, v::kWindowBorder),
    Number("Font id", 38, kGeometryPicker, FontId),
    Letter("Color", 38, Color, kGeometryPicker),
    Number("Cell width", 34, kGeometry),
    Number("Cell height", 36, kGeometry),
    Letter("Miscellaneous", 30, BitFlags, kPicker, v::kPanelMiscellaneous),
    Letter("More options", 66, BitFlags, kGeometryPicker, v::kMoreOptions),
    Letter("Options-3", 67, BitFlags, kGeometryPicker, v::kOptions3),
    Number("Message length", 32, kPicker, Letters, v::kMessageLength),
    Text("Message text", kText6),
    Text("Help keyword", kText8),
    Number("Help key", 14, kNone, Key),
    Number("Override key", 16, kNone, Key),
    Letter("Current field color", 17, Color),
    Letter("Cursor skip", 18, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Cursor show", 19, LettersOrDefault, kPicker, v::kPanelCursorShow),
    Letter("Cursor movement", 20, LettersOrDefault, kPicker, v::kCursorMovement),
    Letter("Shift numerics", 21, Letters, kPicker, v::kNoOrYes),
    Letter("Blank numerics", 22, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Assume decimal", 23, Letters, kPicker, v::kNoOrYes),
    Letter("Format numerics", 24, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Cursor wrap", 25, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Initialize numerics", 26, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Btab overrides reqd.", 27, Letters, kPicker, v::kBacktabOverridesRequired),
    Letter("Cell units", 28, Character, kGeometryPicker, v::kCellUnits),
    Letter("Cell width division", 31, Character, kGeometryPicker, v::kCellWidthDivision),
    Letter("Cell height division", 32, Character, kGeometryPicker, v::kCellHeightDivision),
    Letter("Program date format", 39, LettersOrDefault, kPicker, v::kDateFormat),
    Row("Help panel", 40, 8, Letters),
    Letter("Text options", 48, BitFlags, kPicker, v::kTextOptions),
    Letter("Message line color", 65, Color),
    Text("Cursor keys", kText3, NumberList, kPicker),
    Text("Control keys", kText4, NumberList, kPicker),
    Number("Row", 4),
    Number("Column", 6),
    Number("Width", 0),
    Number("Height", 2),
    Number("Total width", 28, kGeometry),
    Number("Total height", 30, kGeometry),
    Number("Field count", 8, kReadOnly),
    Number("Program count", 10, kReadOnly),
    Number("Program length", 12, kReadOnly),
    Number("Title rows", 20, kReadOnly),
    Number("Menu rows", 26, kReadOnly),
    Number("Default pushbutton", 22, kReadOnly),
};

// The same offsets as in `kPanelRows`, since `ApplyPanelRow` stores both kinds into the same
// `PanelBlock`; a place that moves must be changed in both. While a form is designed,
// `ChangesCells` walks this table, so a header value counts as a change of cells there only if it
// is listed here with the geometry flag.
const std::array kFormRows{
    Heading("Form"),
    Row("Name", 0, 8, Letters, kReadOnly),
    Text("Description", kText1),
    Text("Title", kText2),
    Number("Font id", 38, kGeometryPicker, FontId),
    Letter("Color", 38, Color, kGeometryPicker),
    Number("Cell width", 34, kGeometry),
    Number("Cell height", 36, kGeometry),
    Number("Total width", 28, kGeometry),
    Number("Total height", 30, kGeometry),
    Letter("Miscellaneous", 30, BitFlags, kPicker, v::kFormMiscellaneous),
    Letter("More options", 66, BitFlags, kGeometryPicker, v::kFormMoreOptions),
    Letter("Format numerics", 24, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Initialize numerics", 26, LettersOrYes, kPicker, v::kYesOrNo),
    Letter("Program date format", 39, LettersOrDefault, kPicker, v::kDateFormat),
    Number("Field count", 8, kReadOnly),
    Number("Program count", 10, kReadOnly),
    Number("Program length", 12, kReadOnly),
};

// The places are those of `StaticLayout` (numbers) and `StaticAttributes` (letters).
const std::array kStaticRows{
    Heading("Static"),
    Text("Text", kText1, StaticText, kPickerLongText, v::kLineCharacter),
    Letter("Type", 1, Character, kPicker, v::kStaticType),
    Number("Font id", 10, kPicker, FontId),
    Letter("Color", 0, Color),
    Letter("Justify", 2, Letters, kPicker, v::kStaticJustify),
    Letter("Miscellaneous", 3, BitFlags, kPicker, v::kStaticMiscellaneous),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0),
};

// The places are those of `GroupLayout` (numbers) and `GroupAttributes` (letters).
const std::array kGroupRows{
    Heading("Group"),
    Row("Name", 0, 30, Letters),
    Letter("Select type", 33, Letters, kPicker, v::kSelectType),
    Letter("Border type", 46, Letters, kPicker, v::kGroupBorder),
    Letter("Color", 44, Color),
    Letter("Current color", 31, Color),
    Letter("Tab within", 30, LettersOrYes, kPicker, v::kYesOrNo),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0, kReadOnly),
    Number("Field count", 10, kReadOnly),
    Text("Field ids", kText1, NumberList, kReadOnly),
};

// Offsets as in `kGroupRows`, because `ApplyGroupRow` writes both kinds into the same block. The
// rows for the current color and for tabbing within the group are left out, and "Select type" has
// a list of its own.
const std::array kFormGroupRows{
    Heading("Group"),
    Row("Name", 0, 30, Letters),
    Letter("Select type", 33, Letters, kPicker, v::kFormSelectType),
    Letter("Border type", 46, Letters, kPicker, v::kGroupBorder),
    Letter("Color", 44, Color),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0, kReadOnly),
    Number("Field count", 10, kReadOnly),
    Text("Field ids", kText1, NumberList, kReadOnly),
};

// The places are those of `RepeatLayout` (numbers) and `RepeatAttributes` (letters).
const std::array kRepeatRows{
    Heading("Repeat"),
    Letter("Border type", 0, Letters, kPicker, v::kRepeatBorder),
    Number("Vertical occurs", 10),
    Number("Vertical gap", 14),
    Number("Vertical visible", 12, kReadOnly),
    Number("Vertical scrollbar", 20, kReadOnly),
    Number("Horizontal occurs", 22),
    Number("Horizontal gap", 26),
    Number("Horizontal visible", 24, kReadOnly),
    Number("Horizontal scrollbar", 32, kReadOnly),
    Number("Cursor movement", 30, kPicker, Letters, v::kRepeatCursorMovement),
    Letter("Tabbing type", 1, LettersOrDefault, kPicker, v::kTabbingType),
    Letter("Miscellaneous", 2, BitFlags, kPicker, v::kRepeatMiscellaneous),
    Number("Program field length", 40, kReadOnly),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0, kReadOnly),
    Number("Field count", 42, kReadOnly),
    Text("Field ids", kText1, NumberList, kReadOnly),
    Text("File name", kText2, FileName),
};

// Offsets as in `kRepeatRows`. Rows for visible counts, scrollbars, cursor movement, tabbing and
// the file name are left out, so the places skip: "Vertical occurs" is the word at 10 and
// "Vertical gap" the one at 14, with the visible count still lying between them at 12.
const std::array kFormRepeatRows{
    Heading("Repeat"),
    Letter("Border type", 0, Letters, kPicker, v::kRepeatBorder),
    Number("Vertical occurs", 10),
    Number("Vertical gap", 14),
    Number("Horizontal occurs", 22),
    Number("Horizontal gap", 26),
    Letter("Miscellaneous", 2, BitFlags, kPicker, v::kRepeatMiscellaneous),
    Number("Program field length", 40, kReadOnly),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0, kReadOnly),
    Number("Field count", 42, kReadOnly),
    Text("Field ids", kText1, NumberList, kReadOnly),
};

}  // namespace

// The span views a static array, so it stays valid, but the choice is made at the time of the
// call: a span kept while the kind of design changes would describe the wrong table.
std::span<const PropertyDescriptor> PanelProperties() {
    // The two arrays differ in length and so in type; naming the span type on one side gives the
    // conditional a common type to convert the other to.
    return DesignsPrintedForms() ? std::span<const PropertyDescriptor>(kFormRows) : kPanelRows;
}

// Statics have the same rows on panels and printed forms, so nothing is asked here.
std::span<const PropertyDescriptor> StaticProperties() {
    return kStaticRows;
}

// The form's table also names its own value lists for rows such as "Type" and "Justify", so a new
// choice may have to be added to two lists.
std::span<const PropertyDescriptor> FieldProperties() {
    return DesignsPrintedForms() ? std::span<const PropertyDescriptor>(kFormFieldRows) : kFieldRows;
}

// Row indexes do not carry over between the two tables: "Row" has index 7 in `kGroupRows` but 5 in
// `kFormGroupRows`. Look a row up by its label, or keep its index with the table it came from.
std::span<const PropertyDescriptor> GroupProperties() {
    return DesignsPrintedForms() ? std::span<const PropertyDescriptor>(kFormGroupRows) : kGroupRows;
}

// Here too an index belongs to one table: "Row" is at 14 for a panel and at 8 for a form.
std::span<const PropertyDescriptor> RepeatGroupProperties() {
    return DesignsPrintedForms() ? std::span<const PropertyDescriptor>(kFormRepeatRows) : kRepeatRows;
}

// For example, 7 gives the field table, 0 the panel's, -2 the group's and -4 an empty span.
std::span<const PropertyDescriptor> PropertiesOf(std::int16_t objectCode) {
    // A field's code is its own id, so the whole positive range is taken here and the switch is
    // left with zero and the negative codes.
    if (objectCode > 0) return FieldProperties();
    switch (objectCode) {
        case 0: return PanelProperties();
        case -1: return StaticProperties();
        case -2: return GroupProperties();
        case -3: return RepeatGroupProperties();
        // An empty span lets callers loop without a special case, and a check of an index against
        // its size turns every row away.
        default: return {};
    }
}

}  // namespace editor
