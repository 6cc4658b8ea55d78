/*
 * Turns a picture into a PictureLayout and answers questions about stored lengths from it.
 * ParsePicture expands the repeat counts, counts the data positions and, for an unmasked numeric
 * picture that was expanded in full, has AnalyseNumber find the sign, the point and the suppressed
 * part. DataLength and DecimalPlaces then choose between the picture's figures and those fixed for
 * the program. PictureText writes the result out as a COBOL picture.
 */
#include "runtime/fields/pictures/picture.h"

#include "runtime/core/base/number_text.h"
#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestFreeText = INT16_MAX;

/// Does not wrap round, so that a huge count stays too large.
std::size_t ReadCount(std::string_view text) {
    std::size_t count = 0;
    for (const char character : text) {
        // Anything but digits is skipped, as the text still begins with its '('. The count stops
        // at 32768, one more than the larger limit, so Expand refuses it under either limit.
        if (common::IsDigit(character))
            count = std::min(count * 10 + (character - '0'), kLongestFreeText + 1);
    }
    return count;
}

/// False when the limit has cut it short.
bool Expand(const FieldFormat& format, std::size_t limit, std::string& expanded) {
    for (std::string_view rest = format.picture; !rest.empty();) {
        // In a mask a '(' is an ordinary character.
        if (rest.front() != '(' || format.isMask) {
            if (expanded.size() == limit) return false;
            expanded += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view count = rest.substr(0, rest.find(')'));
        // For a count without its ')', the count runs to the end of the picture and SubText
        // answers an empty rest, which ends the loop.
        rest = SubText(rest, count.size() + 1);
        // A count with no character before it has nothing to repeat and is passed over.
        if (expanded.empty()) continue;
        // The character itself is already in the text and is part of the count: "9(3)" goes from 1
        // to 1 - 1 + 3 = 3 places, and "9(0)" removes the '9' again.
        const std::size_t length = expanded.size() - 1 + ReadCount(count);
        // The text keeps what was expanded so far: "X(600)" under the limit of 500 leaves a single
        // 'X'.
        if (length > limit) return false;
        expanded.resize(length, expanded.back());
    }
    return true;
}

std::optional<std::size_t> LastOf(std::string_view picture, std::string_view characters) {
    const std::size_t position = picture.find_last_of(characters);
    return position != std::string_view::npos ? std::optional(position) : std::nullopt;
}

std::optional<std::size_t> FindSign(std::string_view picture) {
    // A leading sign wins over a trailing one. For "CR" and "DB" the position is that of the first
    // letter, and ShowSign relies on this when it blanks two.
    if (picture.starts_with('+') || picture.starts_with('-')) return 0;
    if (picture.ends_with('+') || picture.ends_with('-')) return picture.size() - 1;
    if (picture.ends_with("CR") || picture.ends_with("DB")) return picture.size() - 2;
    return std::nullopt;
}

std::size_t CountDataPositions(const FieldFormat& format, std::string_view picture) {
    return std::ranges::count_if(picture,
                                 [&](char character) { return IsPictureDataChar(format, character); });
}

void AnalyseNumber(const FieldFormat& format, PictureLayout& layout) {
    const std::string_view picture = layout.expanded;
    layout.suppressionEnd = LastOf(picture, "Zz$");
    layout.signPosition = FindSign(picture);
    layout.decimalPosition = LastOf(picture, ".");
    // Without a point the part counted is empty, which gives 0 decimals.
    layout.decimals =
        CountDataPositions(format, picture.substr(layout.decimalPosition.value_or(picture.size())));
    // The second place counts too, because a sign may stand before the dollar.
    layout.hasFloatingDollar = picture.substr(0, 2).find('$') != std::string_view::npos;
    layout.isNumber = !picture.empty() && common::UpperCaseChar(picture.front()) != 'X';

    // One '$' place is only room for the symbol: "$$9.99" has five data positions but stores four
    // digits. The count cannot pass below zero, since the '$' is itself a data position.
    if (layout.hasFloatingDollar) --layout.dataLength;
    // The sign then takes a character of its own in the value: "ZZ9-" stores four characters
    // instead of three.
    if (layout.signPosition && format.separateSign) ++layout.dataLength;
}

PictureLayout AnyCharacters(std::size_t count) {
    return {.expanded = std::string(count, 'X'), .dataLength = count};
}

std::string Repeated(char symbol, std::size_t count, std::size_t width) {
    // The inner parentheses make the text first; without them the symbol and '(' would be added as
    // integers.
    return symbol + ('(' + FormatNumber(static_cast<int>(count), width) + ')');
}

std::string NumericPictureText(const FieldFormat& format, const PictureLayout& layout, ValueForm form) {
    const std::size_t digits = DigitPlaces(format, layout, form);
    const std::size_t decimals = DecimalPlaces(format, layout, form);
    std::string text = layout.signPosition ? "S" : "";
    if (decimals == 0) return text + Repeated('9', digits, 3);
    // With no digit left of the point, the picture begins at the 'V': two digits with two decimals
    // give "V9(02)".
    if (digits > decimals) text += Repeated('9', digits - decimals, 2);
    return text + 'V' + Repeated('9', decimals, 2);
}

}  // namespace

PictureLayout ParsePicture(const FieldFormat& format) {
    PictureLayout layout;
    const bool isWhole =
        Expand(format, format.isFreeText ? kLongestFreeText : kLongestPicture, layout.expanded);
    if (format.isFreeText) return AnyCharacters(layout.expanded.size());

    // A picture that was cut short counts every character that was expanded as data and is not
    // analysed as a number.
    layout.dataLength = isWhole ? CountDataPositions(format, layout.expanded) : layout.expanded.size();
    if (format.isNumeric() && !format.isMask && isWhole) AnalyseNumber(format, layout);
    if (format.isDate() && format.dateFormat == DateFormat::WithSlashes) {
        // The stored date has both its separators even if the picture has not.
        layout.dataLength =
            std::max(layout.expanded.size(), DateLayout(format, layout.expanded).storedLength());
    }
    return layout;
}

PictureLayout InputLayoutOf(const FieldFormat& format) {
    return format.picture.empty() ? AnyCharacters(format.displayLength) : ParsePicture(format);
}

bool IsPictureDataChar(const FieldFormat& format, char character) {
    // 'M', 'D' and 'Y' stand for data in dates only; in other pictures they are shown as they are.
    // Case does not matter.
    const std::string_view dataCharacters = format.isDate() ? "XA9Z$MDY" : "XA9Z$";
    return dataCharacters.find(common::UpperCaseChar(character)) != std::string_view::npos;
}

std::size_t DataLength(const FieldFormat& format, const PictureLayout& layout, ValueForm form) {
    // A fixed length replaces the picture's for the program's form only, and includes the separate
    // sign if there is one.
    return form == ValueForm::Program && format.hasFixedLength ? format.programLength : layout.dataLength;
}

std::size_t DataLength(const FieldFormat& format, ValueForm form) {
    return DataLength(format, InputLayoutOf(format), form);
}

std::size_t DecimalPlaces(const FieldFormat& format, const PictureLayout& layout, ValueForm form) {
    return form == ValueForm::Program ? format.fixedDecimals.value_or(layout.decimals) : layout.decimals;
}

std::string PictureText(const FieldFormat& format, ValueForm form) {
    const PictureLayout layout = InputLayoutOf(format);
    if (format.programKeepsText) {
        // Text kept as shown has the program's length even when no length is fixed.
        return Repeated('X', form == ValueForm::Program ? format.programLength : layout.dataLength, 4);
    }
    if (format.isNumeric() && !format.picture.empty()) return NumericPictureText(format, layout, form);
    // A date with slashes is not all digits, so it needs an 'X' picture.
    const bool isAllDigits = format.isDate() && format.dateFormat != DateFormat::WithSlashes;
    return Repeated(isAllDigits ? '9' : 'X', DataLength(format, layout, form), 4);
}

}  // namespace runtime
