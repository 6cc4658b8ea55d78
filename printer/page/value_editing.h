// How the printer edits a field's value for the page. Pure functions of texts.
#pragma once

#include <string>
#include <string_view>

namespace printer {

/// The zero-suppression letters of a field: leading zeros are suppressed from the start, or not.
inline constexpr char kSuppressing = 'y';
inline constexpr char kNotSuppressing = 'n';

struct NumberEditing {
    std::string_view picture;  ///< Counts such as "9(3)" are allowed.
    /// The field's zero-suppression letter: `kSuppressing`, `kNotSuppressing` (never), or another, which
    /// begins to suppress at the first suppressing digit position.
    char suppression = 0;
    /// Swaps the roles of "." and ",", in the picture too.
    bool decimalComma = false;
};

/// Edits the digits of `value` by the picture. Its sign lies in `negative`, not in the digits.
/// Leading zeros that are suppressed take no room: the text begins with its first character shown.
std::string EditNumber(std::string_view value, bool negative, const NumberEditing& editing);

/// Each position of the picture that holds its separator shows the separator, every other one the next
/// character of the value. The separator is the first character that is no letter of a date.
std::string EditDate(std::string_view value, std::string_view picture);

/// The picture with each "c(n)" written out as n copies of c, and no longer than `limit`.
std::string ExpandPicture(std::string_view picture, std::size_t limit);

}  // namespace printer
