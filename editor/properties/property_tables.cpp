#include "editor/properties/property_tables.h"

#include <array>

namespace editor {
namespace {

using enum Presentation;
using Flags = common::Flags<PropertyFlag>;

constexpr Flags kNone{};
constexpr Flags kReadOnly{PropertyFlag::ReadOnly};
constexpr Flags kLongText{PropertyFlag::LongText};
constexpr Flags kPicker{PropertyFlag::Picker};
constexpr Flags kProgramSide{PropertyFlag::ProgramSide};
constexpr Flags kGeometry{PropertyFlag::CellGeometry};
constexpr Flags kGeometryPicker{PropertyFlag::Picker, PropertyFlag::CellGeometry};
constexpr Flags kPickerLongText{PropertyFlag::Picker, PropertyFlag::LongText};

constexpr std::int16_t kText1 = -1, kText2 = -2, kText3 = -3, kText4 = -4, kText6 = -6, kText8 = -8;

PropertyDescriptor Row(const char* label, std::int16_t place, std::int16_t width, Presentation presentation,
                       Flags flags = kNone) {
    return {label, place, width, presentation, flags, nullptr};
}

PropertyDescriptor Heading(const char* label) {
    return Row(label, 0, kHeadingRow, Letters, kReadOnly);
}

PropertyDescriptor Number(const char* label, std::int16_t place, Flags flags = kNone,
                          Presentation presentation = Letters) {
    return Row(label, place, kNumberRow, presentation, flags);
}

PropertyDescriptor Text(const char* label, std::int16_t item, Presentation presentation = Letters,
                        Flags flags = kLongText) {
    return Row(label, item, 0, presentation, flags);
}

// The places are those of `PanelGeometry` (numbers) and `PanelProperties` (letters).
const std::array kPanelRows{
    Heading("Panel"),
    Row("Name", 0, 8, Letters, kReadOnly),
    Text("Description", kText1),
    Text("Title", kText2),
    Row("Menu", 8, 8, Letters, kProgramSide),
    Row("Toolbar", 57, 8, Letters, kProgramSide),
    Row("Window border type", 74, 1, LettersOrDefault, kPicker),
    Number("Font id", 38, kGeometryPicker, FontId),
    Row("Color", 38, 1, Color, kGeometryPicker),
    Number("Cell width", 34, kGeometry),
    Number("Cell height", 36, kGeometry),
    Row("Miscellaneous", 30, 1, BitFlags, kPicker),
    Row("More options", 66, 1, BitFlags, kGeometryPicker),
    Row("Options-3", 67, 1, BitFlags, kGeometryPicker),
    Number("Message length", 32, kPicker),
    Text("Message text", kText6),
    Text("Help keyword", kText8),
    Number("Help key", 14, kNone, Key),
    Number("Override key", 16, kNone, Key),
    Row("Current field color", 17, 1, Color, kPicker),
    Row("Cursor skip", 18, 1, LettersOrYes, kPicker),
    Row("Cursor show", 19, 1, LettersOrDefault, kPicker),
    Row("Cursor movement", 20, 1, LettersOrDefault, kPicker),
    Row("Shift numerics", 21, 1, Letters, kPicker),
    Row("Blank numerics", 22, 1, LettersOrYes, kPicker),
    Row("Assume decimal", 23, 1, Letters, kPicker),
    Row("Format numerics", 24, 1, LettersOrYes, kPicker),
    Row("Cursor wrap", 25, 1, LettersOrYes, kPicker),
    Row("Initialize numerics", 26, 1, LettersOrYes, kPicker),
    Row("Btab overrides reqd.", 27, 1, Letters, kPicker),
    Row("Cell units", 28, 1, Character, kGeometryPicker),
    Row("Cell width division", 31, 1, Character, kGeometryPicker),
    Row("Cell height division", 32, 1, Character, kGeometryPicker),
    Row("Program date format", 39, 1, LettersOrDefault, kPicker),
    Row("Help panel", 40, 8, Letters),
    Row("Text options", 48, 1, BitFlags, kPicker),
    Row("Message line color", 65, 1, Color, kPicker),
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

// The places are those of `StaticLayout` (numbers) and `StaticAttributes` (letters).
const std::array kStaticRows{
    Heading("Static"),
    Text("Text", kText1, StaticText, kPickerLongText),
    Row("Type", 1, 1, Character, kPicker),
    Number("Font id", 10, kPicker, FontId),
    Row("Color", 0, 1, Color, kPicker),
    Row("Justify", 2, 1, Letters, kPicker),
    Row("Miscellaneous", 3, 1, BitFlags, kPicker),
    Number("Row", 2),
    Number("Column", 4),
    Number("Width", 6),
    Number("Height", 8),
    Number("Id", 0),
};

}  // namespace

std::span<const PropertyDescriptor> PanelProperties() {
    return kPanelRows;
}

std::span<const PropertyDescriptor> StaticProperties() {
    return kStaticRows;
}

}  // namespace editor
