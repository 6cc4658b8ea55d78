// The sign of a zoned number, which is punched into its last digit.
#pragma once

#include <span>

namespace runtime {

enum class SignForm {
    /// The calling program's: '}' and 'J'-'R' under option "?EBC", else 'p'-'y'.
    Program,
    /// That of initial values and value entries: a negative digit lies 16 below the plain one.
    Runtime,
};

/// Makes the last character a plain digit, and answers whether it marked a negative number.
bool DecodeSignDigit(std::span<char> digits, SignForm form);

/// Marks the number as negative. Positive numbers are stored with plain digits.
void EncodeSignDigit(std::span<char> digits, SignForm form);

}  // namespace runtime
