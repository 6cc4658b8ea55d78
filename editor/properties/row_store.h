// How the value of a property row is written into an object's definition: the descriptor's place, width
// and way of showing say where and in what form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "editor/properties/property_tables.h"

namespace editor {

/// Where a row's value goes: the numbers and letters of the object, and its texts.
struct ObjectParts {
    common::Bytes numbers;
    common::Bytes letters;
    std::function<std::string_view(std::size_t)> text;
    /// False, with nothing changed, when the object's block has no room for it.
    std::function<bool(std::size_t, std::string_view)> setText;
};

/// The value of a row, as the list holds it.
struct RowValue {
    /// Trimmed: the cell, or the whole long text when the row is edited at length.
    std::string_view text;
    /// For a key-code row, the key pressed; 0 for none.
    std::int16_t key = 0;
    /// For a row of numbers or values given as bytes by a picker: the bytes to store; 0 stores nothing.
    std::size_t byteLength = 0;
    /// The text that the picker gave, of which `byteLength` bytes are stored.
    std::string_view bytes;
    /// A picker has stored the row's text item in the object itself.
    bool textStored = false;
};

/// A number as the user typed it: its digits, negative when it holds a minus; none when it lies beyond
/// what a word holds.
std::optional<std::int16_t> WordIn(std::string_view text);

/// As `WordIn`, and 0 for a number beyond a word.
std::int16_t NumberIn(std::string_view text);

/// The byte of a literal x"hh" (or X"hh"); 0 for anything else.
std::uint8_t HexByteIn(std::string_view text);

/// Stores the value into the parts. False, with nothing changed, when a text does not fit, or a number
/// lies beyond its word or byte.
[[nodiscard]] bool StoreRowValue(const PropertyDescriptor& row, const RowValue& value,
                                 const ObjectParts& parts);

}  // namespace editor
