// 16-bit numbers as decimal text, and a few other small texts that the whole kit shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// The last `width` digits, with leading zeros, of `value` taken as an unsigned 16-bit number.
std::string FormatNumber(int value, std::size_t width);

/// `value`, taken as a signed 16-bit number, without leading zeros and filled up with blanks to
/// five places; a minus sign comes in front of those.
std::string FormatFreeNumber(int value);

/// The digits of `text` read as one number, wrapping at 16 bits. Other characters are skipped.
std::int16_t ParseNumber(std::string_view text);

/// The same, negative when `text` holds a minus sign anywhere.
std::int16_t ParseSignedNumber(std::string_view text);

/// A COBOL literal such as x"1b".
std::string FormatHexLiteral(std::uint8_t byte);

/// The byte of such a literal, whose digits must be lower case.
std::uint8_t ParseHexLiteral(std::string_view literal);

/// `value` x `numerator` / `denominator` without overflow, towards zero; 0 for a denominator of 0.
constexpr int ScaleNumber(int value, int numerator, int denominator) {
    return denominator == 0 ? 0 : static_cast<int>(std::int64_t{value} * numerator / denominator);
}

/// `divisor` must be positive.
constexpr int DivideRoundingUp(int value, int divisor) {
    return value / divisor + (value % divisor > 0 ? 1 : 0);
}

/// Today's local date as mm/dd/yyyy.
std::string FormatTodayDate();

}  // namespace runtime
