// The sign of a zoned number, which is punched into its last digit.
#pragma once

#include <span>

namespace runtime {

enum class SignForm {
    /// The calling program's usual one: a negative digit is one of 'p'-'y'.
    ProgramBit,
    /// The calling program's under option "?EBC": a negative digit is '}' or one of 'J'-'R'.
    ProgramLetters,
    /// That of initial values and ranges: a negative digit lies 16 below the plain one.
    Runtime,
};

/// Makes the last character a plain digit, and answers whether it marked a negative number.
bool DecodeSignDigit(std::span<char> digits, SignForm form);

/// Marks the number as negative. Positive numbers are stored with plain digits.
void EncodeSignDigit(std::span<char> digits, SignForm form);

}  // namespace runtime
