// How the generator reads numbers from text and writes values into generated text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace generator {

/// The number that the digits of the text make, every other character skipped, a minus sign included.
/// Numbers are 16 bits wide, and wrap round as such.
std::int16_t ReadDigits(std::string_view text);

/// The same, negative when the text begins with "-".
int ReadSignedDigits(std::string_view text);

/// Decimal, with "-" before a negative number.
std::string NumberText(int number);

/// The text form of character data: "LV" for data that begins with a zero byte and "SP" for blanks while
/// `literalForms` holds; "X'hh'" for one byte that is no printable character; else the bytes up to the
/// last that is neither blank nor zero, or one blank when that leaves nothing.
std::string CharacterItemText(std::span<const std::uint8_t> bytes, bool literalForms);

/// The code of a character written as a literal: "X'hh'", "SP", "LV" or the character itself.
int CharacterLiteralCode(std::string_view text);

}  // namespace generator
