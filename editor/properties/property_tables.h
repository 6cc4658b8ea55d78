// What the property list shows of each kind of object: one descriptor a row, saying where the value lives
// in the object's definition block, how it is shown and how it may be changed.
#pragma once

#include <cstdint>
#include <span>

#include "common/flags.h"
#include "editor/properties/value_lists.h"

namespace editor {

/// How a value is shown, and which editor a row opens.
enum class Presentation : std::uint8_t {
    Letters = 0,
    Character = 1,
    ByteNumber = 2,
    BitFlags = 3,
    /// Letters, or "Default" for a zero byte.
    LettersOrDefault = 4,
    NumberList = 5,
    /// Letters, or "Yes" for a zero byte.
    LettersOrYes = 6,
    StaticText = 7,
    Key = 8,
    FontId = 9,
    Color = 10,
    // These stand in no table: the cell editor gives them to the rows of the objects that take them.
    Image = 11,
    ListItems = 12,
    MenuName = 13,
    ToolbarName = 14,
    FileName = 15,
    MultiLineText = 16,
    DiscreteValues = 17,
    Range = 18,
};

enum class PropertyFlag : std::uint16_t {
    /// The value is chosen from the row's list or by a picker.
    Picker = 0x20,
    /// The value list has a section for each control type.
    ByControlType = 0x40,
    /// A change rescales the panel.
    CellGeometry = 0x80,
    ReadOnly = 0x100,
    /// Edited in the long-text buffer, not in the cell.
    LongText = 0x200,
    /// Protected unless the object lets the program set it.
    ProgramSide = 0x800,
};

/// `width` of a row that names the object's kind.
inline constexpr std::int16_t kHeadingRow = -2;
/// `width` of a signed word of the numbers part.
inline constexpr std::int16_t kNumberRow = -1;

struct PropertyDescriptor {
    const char* label;
    /// 0 or more: a byte offset into the numbers part (number rows) or the letters part (the others).
    /// Negative: the text item of that number, from -1.
    std::int16_t place;
    /// `kHeadingRow`, `kNumberRow`, or the bytes of a letters field.
    std::int16_t width;
    Presentation presentation;
    common::Flags<PropertyFlag> flags;
    /// Or none.
    ValueList values;

    bool isHeading() const { return width == kHeadingRow; }
    bool isNumber() const { return width == kNumberRow; }
    bool isText() const { return !isHeading() && place < 0; }
    /// From 0, for a text row.
    int textIndex() const { return -place - 1; }
};

// Under the form printer's prefix, the field, panel, group and repeat-group tables are those of a printed
// form, which has fewer properties.
std::span<const PropertyDescriptor> PanelProperties();
std::span<const PropertyDescriptor> StaticProperties();
std::span<const PropertyDescriptor> FieldProperties();
std::span<const PropertyDescriptor> GroupProperties();
std::span<const PropertyDescriptor> RepeatGroupProperties();

/// The table of an object, by its code: a field id, 0 the panel, -1 a static, -2 a group, -3 a repeat
/// group. Empty for any other code.
std::span<const PropertyDescriptor> PropertiesOf(std::int16_t objectCode);

}  // namespace editor
