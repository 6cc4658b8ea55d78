/*
 * Reads stored values as digits and a sign, and writes them back in the form of the runtime or of
 * the program. The sign is either a last character of its own or part of the last digit;
 * SeparateSignIndex decides which, and DecodeNumber and EncodeNumber hide the difference from the
 * rest. ToProgramForm and FitsProgramForm share NumberForProgram, which also adjusts the decimals.
 * CompareValues decodes both sides in the runtime's form before it orders them.
 */
#include "runtime/fields/pictures/stored_values.h"

#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

SignForm SignFormOf(const FieldFormat& format, ValueForm form) {
    // The program's sign convention never applies to values in the runtime's form.
    return form == ValueForm::Program ? format.programSign : SignForm::Runtime;
}

bool HasSeparateSign(const FieldFormat& format, const PictureLayout& layout) {
    return layout.signPosition && format.separateSign;
}

std::size_t UsedLength(const FieldFormat& format, const PictureLayout& layout, std::size_t length) {
    // Without a fixed length, what lies past the picture's data length is ignored: of eight
    // characters for a length of 5, five are read.
    return format.hasFixedLength ? length : std::min(length, layout.dataLength);
}

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, common::IsDigit);
}

/// A value of the runtime's form with the program's decimal places. Nothing when it is no number.
std::optional<StoredNumber> NumberForProgram(const FieldFormat& format, const PictureLayout& layout,
                                             std::string_view value) {
    // Without a number, ToProgramForm hands the value back unchanged.
    if (!layout.isNumber || common::Trimmed(value).empty()) return std::nullopt;
    StoredNumber number = DecodeNumber(format, layout, value, ValueForm::Runtime);
    // Runs after decoding and before the digit test, so that " 12" passes as "012" and a sign held
    // in the last digit has been dealt with.
    std::ranges::replace(number.digits, ' ', '0');
    if (!IsAllDigits(number.digits)) return std::nullopt;
    const std::size_t decimals = DecimalPlaces(format, layout, ValueForm::Program);
    // Two decimals in the picture and none in the program turn "01250" into "012".
    number.digits = WithDecimals(number.digits, layout.decimals, decimals, '0');
    return number;
}

std::strong_ordering CompareNumbers(const StoredNumber& left, const StoredNumber& right) {
    // A zero counts as positive whatever its sign, so that +0 and -0 compare equal.
    const bool leftIsNegative = left.negative && HasNonzeroDigit(left.digits);
    const bool rightIsNegative = right.negative && HasNonzeroDigit(right.digits);
    // The operands are swapped because true ranks above false: a negative left side must come out
    // as less.
    if (leftIsNegative != rightIsNegative) return rightIsNegative <=> leftIsNegative;
    // Digits are compared as text, which is numeric order only for equal lengths: "9" would rank
    // above "10". Between two negatives the larger digits are the smaller number, hence the swap.
    return leftIsNegative ? right.digits <=> left.digits : left.digits <=> right.digits;
}

}  // namespace

bool HasNonzeroDigit(std::string_view text) {
    return text.find_first_of("123456789") != std::string_view::npos;
}

std::optional<std::size_t> SeparateSignIndex(const FieldFormat& format, const PictureLayout& layout,
                                             std::size_t length, ValueForm form) {
    // A shorter value was stored without the option, and has its sign in its last digit.
    const std::size_t used = UsedLength(format, layout, length);
    // With "ZZ9-" the data length is 4: "012-" has its sign at index 3, while "012" has none of
    // its own. The test for a used length above 0 keeps the subtraction below from wrapping round.
    const bool hasOne =
        HasSeparateSign(format, layout) && used > 0 && used >= DataLength(format, layout, form);
    return hasOne ? std::optional(used - 1) : std::nullopt;
}

StoredNumber DecodeNumber(const FieldFormat& format, const PictureLayout& layout, std::string_view value,
                          ValueForm form) {
    if (const auto sign = SeparateSignIndex(format, layout, value.size(), form)) {
        return {std::string(value.substr(0, *sign)), value[*sign] == '-'};
    }
    StoredNumber number{std::string(value.substr(0, UsedLength(format, layout, value.size())))};
    // The value is cut to its used length first, so the last character handed on is the last digit
    // in use.
    if (layout.signPosition) number.negative = DecodeSignDigit(number.digits, SignFormOf(format, form));
    return number;
}

std::string WithDecimals(std::string_view digits, std::size_t from, std::size_t to, char fill) {
    // The maximum keeps the unsigned subtraction from wrapping: "5" from two decimals to none
    // gives max(1, 2) - 2 = 0 digits, and "125" gives "1".
    return Fitted(digits, std::max(digits.size() + to, from) - from, fill);
}

std::size_t DigitPlaces(const FieldFormat& format, const PictureLayout& layout, ValueForm form) {
    const std::size_t length = DataLength(format, layout, form);
    return HasSeparateSign(format, layout) && length > 0 ? length - 1 : length;
}

std::string EncodeNumber(const FieldFormat& format, const PictureLayout& layout, const StoredNumber& number,
                         ValueForm form) {
    // Digits that do not fit are lost on the left; FitsProgramForm tells beforehand.
    std::string value = RightFitted(number.digits, DigitPlaces(format, layout, form), '0');
    // Decided on the fitted digits, so that -1000 in three places becomes a plain "000".
    const bool negative = layout.signPosition && number.negative && HasNonzeroDigit(value);
    // The value is shorter here only if DigitPlaces left room for a separate sign, which is then
    // written even when positive.
    if (value.size() < DataLength(format, layout, form)) {
        value += negative ? '-' : '+';
    } else if (negative) {
        EncodeSignDigit(value, SignFormOf(format, form));
    }
    return value;
}

std::string_view TrimmedValue(const FieldFormat& format, std::string_view value) {
    const std::string_view trimmed = common::Trimmed(value);
    const bool blankFollowsDigits =
        !trimmed.empty() && IsAllDigits(trimmed) && value.substr(trimmed.size()).starts_with(' ');
    // With a separate sign the last digit holds none, so a blank after the digits is only padding.
    if (!blankFollowsDigits || format.separateSign) return trimmed;

    const PictureLayout layout = ParsePicture(format);
    // Only a blank in the very last place can be that digit: for a signed length of 3, "12 " is
    // kept whole, but "1  " becomes "1".
    const bool isLastDigit = layout.signPosition && trimmed.size() + 1 == layout.dataLength;
    return isLastDigit ? value.substr(0, layout.dataLength) : trimmed;
}

std::string ToProgramForm(const FieldFormat& format, std::string_view value) {
    const PictureLayout layout = ParsePicture(format);
    const std::optional<StoredNumber> number = NumberForProgram(format, layout, value);
    return number ? EncodeNumber(format, layout, *number, ValueForm::Program) : std::string(value);
}

bool FitsProgramForm(const FieldFormat& format, std::string_view value) {
    const PictureLayout layout = ParsePicture(format);
    // A value that is no number gives no digits and so fits. The digits are copied out because the
    // optional's value is a temporary.
    const std::string digits = NumberForProgram(format, layout, value).value_or(StoredNumber()).digits;
    // Leading zeros do not count: "01234" has four significant digits and does not fit three
    // places. If all are zeros, the search finds nothing and SubText answers an empty text.
    const std::size_t significant = SubText(digits, digits.find_first_not_of('0')).size();
    return significant <= DigitPlaces(format, layout, ValueForm::Program);
}

std::strong_ordering CompareValues(const FieldFormat& format, std::string_view left, std::string_view right) {
    const PictureLayout layout = InputLayoutOf(format);
    if (format.isDate()) {
        // Stored dates may begin with the day or the month, so they are ordered by a key and not
        // by their own characters.
        const DateLayout date(format, layout.expanded);
        return date.sortKey(left) <=> date.sortKey(right);
    }
    if (!layout.isNumber) return left <=> right;
    return CompareNumbers(DecodeNumber(format, layout, left, ValueForm::Runtime),
                          DecodeNumber(format, layout, right, ValueForm::Runtime));
}

}  // namespace runtime
