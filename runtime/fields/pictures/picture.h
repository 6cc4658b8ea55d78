// What a field's picture says about its value.
#pragma once

#include "runtime/fields/pictures/field_format.h"

namespace runtime {

inline constexpr std::size_t kLongestPicture = 500;

struct PictureLayout {
    /// With every repeat count written out. That of free text is all 'X', and may be of any length.
    std::string expanded;
    /// The length of a value in the runtime's form.
    std::size_t dataLength = 0;

    /// Only the pictures of numeric fields have these. The first is that of the last 'Z' or '$'.
    std::optional<std::size_t> suppressionEnd;
    std::optional<std::size_t> signPosition;
    std::optional<std::size_t> decimalPosition;
    /// The data positions right of the point.
    std::size_t decimals = 0;
    bool hasFloatingDollar = false;

    /// The value is a number whose digits line up at the point, as against a row of characters.
    bool isNumber = false;
};

/// Expansion stops at a count that would pass `kLongestPicture`.
PictureLayout ParsePicture(const FieldFormat& format);

/// The same, except that a field without a picture has an 'X' for each position that it shows.
PictureLayout InputLayoutOf(const FieldFormat& format);

/// Whether the character stands for one of the value's, as against for itself.
bool IsPictureDataChar(const FieldFormat& format, char character);

/// The length of a stored value.
std::size_t DataLength(const FieldFormat& format, const PictureLayout& layout, ValueForm form);
std::size_t DataLength(const FieldFormat& format, ValueForm form);

/// The number of its digits that lie right of the implied point.
std::size_t DecimalPlaces(const FieldFormat& format, const PictureLayout& layout, ValueForm form);

/// The COBOL picture of a stored value, such as "S9(03)V9(02)" or "X(0020)".
std::string PictureText(const FieldFormat& format, ValueForm form);

}  // namespace runtime
