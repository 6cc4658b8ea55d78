// Stored values of a field, read for what they mean.
#pragma once

#include <compare>

#include "runtime/fields/pictures/picture.h"

namespace runtime {

struct StoredNumber {
    std::string digits;
    bool negative = false;
};

bool HasNonzeroDigit(std::string_view text);

/// Where in a value of this length a '+' or '-' of its own stands, if it has one.
std::optional<std::size_t> SeparateSignIndex(const FieldFormat& format, const PictureLayout& layout,
                                             std::size_t length, ValueForm form);

/// Takes the sign, if the picture has one, out of a value. What lies beyond the data length is dropped.
StoredNumber DecodeNumber(const FieldFormat& format, const PictureLayout& layout, std::string_view value,
                          ValueForm form);

/// Digits with `from` decimal places, given `to` of them: the last ones are dropped, or `fill` is added.
std::string WithDecimals(std::string_view digits, std::size_t from, std::size_t to, char fill);

/// How many digits a stored number has.
std::size_t DigitPlaces(const FieldFormat& format, const PictureLayout& layout, ValueForm form);

/// The value whose last digits are these. Zero is never negative.
std::string EncodeNumber(const FieldFormat& format, const PictureLayout& layout, const StoredNumber& number,
                         ValueForm form);

/// An initial value without its trailing blanks, but for one that is the last digit of a negative number.
std::string_view TrimmedValue(const FieldFormat& format, std::string_view value);

/// A value of the runtime's form as the program holds it. Only numbers differ.
std::string ToProgramForm(const FieldFormat& format, std::string_view value);

/// Whether no leading digit of such a value is lost on that way.
bool FitsProgramForm(const FieldFormat& format, std::string_view value);

/// Orders values of the runtime's form: numbers by value, dates by time, anything else byte by byte.
std::strong_ordering CompareValues(const FieldFormat& format, std::string_view left, std::string_view right);

}  // namespace runtime
