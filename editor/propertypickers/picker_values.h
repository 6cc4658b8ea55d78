// The value areas of the pickers' panels. Each panel takes exactly these bytes.
#pragma once

#include <array>
#include <cstddef>

namespace editor {

#pragma pack(push, 1)

/// "$propico": the first image's name, then the second (or a control's file) from byte 8 to 263, then
/// the further names.
struct ImagePickerValues {
    static constexpr std::size_t kHeadLength = 264;
    std::array<char, 8> firstImage;
    std::array<char, kHeadLength - 8> file;
    std::array<char, 500> more;
};
static_assert(sizeof(ImagePickerValues) == 764);

/// "$ocxlist": the chosen line, "name - file".
using ControlListValues = std::array<char, 260>;

/// "$propfnt": a row for each font or colour.
using EntryListValues = std::array<std::array<char, 60>, 200>;

/// "$propcur": the function and the name of its key.
struct CursorKeyRow {
    std::array<char, 30> function;
    std::array<char, 30> key;
};
using CursorKeyValues = std::array<CursorKeyRow, 33>;

/// "$propctr": a key's name, or a value as the field shows it.
using KeyOrValueRows = std::array<std::array<char, 30>, 200>;

/// "$prophor" and "$propmul": the text.
using LongTextValues = std::array<char, 3000>;

/// "$proprng": from and to, as the field shows them.
using RangeValues = std::array<std::array<char, 30>, 2>;

#pragma pack(pop)

}  // namespace editor
