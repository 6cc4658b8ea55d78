/*
 * Edits a stored value into its picture. Edited parses the picture, takes the sign out of the
 * value, lines the decimals up, spreads the characters over the data positions and then suppresses
 * zeros and places the symbols. From Distribute on, the text keeps the length of the expanded
 * picture, so the positions in PictureLayout stay valid for each later step. FormatForDisplay pads
 * the result; NormalizeSeparateSign uses the same tests to leave unedited values alone.
 */
#include "runtime/fields/pictures/formatting.h"

#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

bool ShowsValueAsItStands(const FieldFormat& format, ValueForm form) {
    return format.picture.empty() || format.isFreeText || format.isImage ||
           (form == ValueForm::Program && format.programKeepsText);
}

// Only the first character is looked at, so " 12" counts as empty too when empty values stay
// blank.
bool ShowsNothing(const FieldFormat& format, std::string_view value) {
    return format.holdsDigits() && format.emptyStaysBlank && (value.empty() || value.front() == ' ');
}

bool FillsFromTheRight(const FieldFormat& format, const PictureLayout& layout) {
    // A number fills from the right whatever its justification, so that its last digit meets the
    // last data position.
    const bool isJustified = format.justify == Justify::Right || format.justify == Justify::ShiftLeftForInput;
    return !format.isMask && (isJustified || layout.isNumber);
}

std::vector<std::size_t> DataPositions(const FieldFormat& format, std::string_view picture) {
    std::vector<std::size_t> positions;
    for (std::size_t position = 0; position < picture.size(); ++position) {
        if (IsPictureDataChar(format, picture[position])) positions.push_back(position);
    }
    return positions;
}

/// The character of the value for each of the positions, or a blank.
std::string CharactersFor(const std::vector<std::size_t>& positions, const FieldFormat& format,
                          const PictureLayout& layout, std::string_view value) {
    if (!format.isDate()) {
        return FillsFromTheRight(format, layout) ? RightFitted(value, positions.size())
                                                 : Fitted(value, positions.size());
    }
    const DateLayout date(format, layout.expanded);
    // Padding to the stored length first lets a short date give blanks for the parts it lacks.
    const std::string stored = Fitted(value, date.storedLength());
    std::string characters;
    for (const std::size_t position : positions) characters += stored[date.storedIndex(position)];
    return characters;
}

std::string Distribute(const FieldFormat& format, const PictureLayout& layout, std::string_view value) {
    const std::vector<std::size_t> positions = DataPositions(format, layout.expanded);
    std::string characters = CharactersFor(positions, format, layout, value);
    // Blanks inside the value are replaced as well as those added by fitting. With '0' as the
    // fill, SuppressZeros then sees them as leading zeros.
    std::ranges::replace(characters, ' ', FieldFillChar(format));

    std::string text = layout.expanded;
    for (std::size_t index = 0; index < positions.size(); ++index) text[positions[index]] = characters[index];
    return text;
}

/// Blanks the leading zeros, and answers where what is left begins. The point and the zeros behind it stay
/// as long as any digit does.
std::size_t SuppressZeros(const PictureLayout& layout, std::string& text) {
    // The place after the last 'Z' or '$' ends the suppression even if it holds a zero. "ZZ9.99"
    // with "000.05" stops at position 2 and gives "  0.05"; commas before that place are blanked
    // too.
    const std::size_t firstDigit = std::min(text.find_first_of("123456789"), *layout.suppressionEnd + 1);
    const bool showsDigits = text.find_first_of("0123456789", firstDigit) != std::string::npos;
    // With "ZZZ.ZZ" and "000.05" the first digit is at 5, but the point at 3 pulls the start back,
    // which gives "   .05". For "000.00" no digit is left, so the point goes as well.
    const std::size_t start =
        showsDigits ? std::min(firstDigit, layout.decimalPosition.value_or(firstDigit)) : firstDigit;
    std::fill_n(text.begin(), start, ' ');
    // Here the start is the point. The places between it and the first digit may hold another fill
    // character, and must read as zeros.
    if (start < firstDigit) std::fill(text.begin() + start + 1, text.begin() + firstDigit, '0');
    return start;
}

/// Answers where the symbol has gone.
std::size_t FloatUpTo(std::size_t start, char symbol, std::string& text) {
    // The symbol takes the last blanked place; if nothing was blanked, it overwrites the first
    // character.
    const std::size_t position = start > 0 ? start - 1 : 0;
    text[position] = symbol;
    return position;
}

void ShowSign(std::size_t position, bool negative, std::string& text) {
    const char symbol = text[position];
    if (symbol == '+') {
        text[position] = negative ? '-' : '+';
    } else if (!negative) {
        // A positive number blanks a '-' alone but both letters of "CR" or "DB". For a negative
        // one these already stand in the text.
        std::fill_n(text.begin() + position, symbol == '-' ? 1 : 2, ' ');
    }
}

void EditNumber(const PictureLayout& layout, bool negative, std::string& text) {
    std::optional<std::size_t> sign = layout.signPosition;
    if (layout.suppressionEnd) {
        std::size_t start = SuppressZeros(layout, text);
        // The dollar goes first, so that a leading sign ends up left of it: "-$$9" with the digits
        // "05" becomes " -$5". A sign at the end of the picture does not float.
        if (layout.hasFloatingDollar) start = FloatUpTo(start, '$', text);
        if (sign == 0u) sign = FloatUpTo(start, layout.expanded.front(), text);
    }
    if (sign) ShowSign(*sign, negative, text);
}

void SwapPointAndComma(std::string& text) {
    for (char& character : text) {
        if (character == '.' || character == ',') character = character == '.' ? ',' : '.';
    }
}

std::string Edited(const FieldFormat& format, std::string_view value, ValueForm form) {
    if (ShowsValueAsItStands(format, form)) return std::string(value);
    if (ShowsNothing(format, value)) return {};

    const PictureLayout layout = ParsePicture(format);
    StoredNumber number = DecodeNumber(format, layout, value, form);
    if (layout.isNumber) {
        // The program may hold other decimals than the picture shows. "00125" with one fixed
        // decimal becomes "00125 " for "ZZ9.99"; the added blank turns into the fill character,
        // and the field shows " 12.50".
        number.digits =
            WithDecimals(number.digits, DecimalPlaces(format, layout, form), layout.decimals, ' ');
    }
    std::string text = Distribute(format, layout, number.digits);
    EditNumber(layout, number.negative, text);
    if (format.holdsDigits() && format.blankIfZero && !HasNonzeroDigit(text)) return {};
    if (format.isNumeric() && format.decimalComma) SwapPointAndComma(text);
    return text;
}

}  // namespace

std::string FormatForDisplay(const FieldFormat& format, std::string_view value, ValueForm form) {
    const std::string text = Edited(format, value, form);
    // Pads only: a text longer than the display length keeps its full length.
    return Fitted(text, std::max(text.size(), format.displayLength));
}

void NormalizeSeparateSign(const FieldFormat& format, std::span<char> value) {
    if (!format.separateSign || ShowsValueAsItStands(format, ValueForm::Program)) return;
    // A blank value must stay blank; a '+' at its end would make it look partly filled.
    if (ShowsNothing(format, {value.data(), value.size()})) return;
    const auto sign = SeparateSignIndex(format, ParsePicture(format), value.size(), ValueForm::Program);
    if (sign && value[*sign] != '-') value[*sign] = '+';
}

}  // namespace runtime
