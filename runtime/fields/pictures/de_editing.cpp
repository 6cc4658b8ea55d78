/*
 * Turns the text typed into a field into its stored form, as its picture demands. The text is
 * first brought to the length of the picture, then read as a number, a date or plain characters,
 * and the result is brought to the stored length. Reading goes on after an error, so DeEditInput
 * answers a value even then, together with the first error that was found.
 */
#include "runtime/fields/pictures/de_editing.h"

#include <ranges>

#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

/// The text on either side of the point.
struct NumberParts {
    std::string integer;
    std::string fraction;
};

// Places the point by counting digits from the end, passing over other characters: with 2 decimals
// "12345" gives "123" and "45". What is left of `count` is the number of digits that were missing,
// so "5" gives an empty integer part and "05".
NumberParts SplitBeforeLastDigits(const std::string& text, std::size_t count) {
    std::size_t split = text.size();
    while (count > 0 && split > 0) count -= common::IsDigit(text[--split]) ? 1 : 0;
    return {text.substr(0, split), std::string(count, '0') + text.substr(split)};
}

/// Reads one text, and remembers the first thing that is wrong with it.
class InputReader {
public:
    InputReader(const FieldFormat& format, ValueForm form)
        : format_(format), layout_(InputLayoutOf(format)), form_(form) {}

    DeEdited read(std::string_view typed) {
        // Dates and characters get exactly the length of the expanded picture, which lets their
        // readers use one position for both text and picture.
        const std::string text =
            Fitted(typed, layout_.isNumber ? format_.displayLength : layout_.expanded.size());
        const std::size_t length = DataLength(format_, layout_, form_);
        // An empty field that may stay blank skips all checks and is stored as blanks, not as a
        // zero.
        if (format_.holdsDigits() && format_.emptyStaysBlank && common::TextIsFilledWith(text, ' ')) {
            return {std::string(length, ' ')};
        }
        const std::string value = layout_.isNumber   ? readNumber(text)
                                  : format_.isDate() ? readDate(text)
                                                     : readCharacters(text);
        return {Fitted(value, length, FieldFillChar(format_)), error_};
    }

private:
    // An error that is already noted stays, so the order of the checks decides which one is
    // reported.
    void refuse(InputError error) { error_ = error_.value_or(error); }

    NumberParts split(const std::string& text) const {
        // Without decimals in the picture the text stays whole, and takeLiteral then refuses a
        // decimal point in it.
        if (!layout_.decimalPosition) return {text, ""};
        const std::size_t point = text.find(format_.decimalPoint());
        if (point != std::string::npos) return {text.substr(0, point), text.substr(point + 1)};
        return format_.assumeDecimal ? SplitBeforeLastDigits(text, layout_.decimals) : NumberParts{text, ""};
    }

    std::string readNumber(const std::string& text) {
        const std::size_t decimals = DecimalPlaces(format_, layout_, form_);
        // The maximum keeps the unsigned subtraction from wrapping where there are more decimals
        // than digits: 2 digits with 3 decimals leave 0 integer places.
        const std::size_t integers = std::max(DigitPlaces(format_, layout_, form_), decimals) - decimals;
        const NumberParts parts = split(text);
        const std::string fraction = takeDigits(parts.fraction, decimals);
        // The integer part is read from its end, so that filling and cutting happen on the left.
        // With 4 places "12" is read as "21", filled to "2100" and turned back into "0012".
        std::string digits = takeDigits(std::views::reverse(parts.integer), integers);
        std::ranges::reverse(digits);
        // This has to follow both calls of takeDigits, because they also find the sign, which may
        // stand on either side of the number.
        return EncodeNumber(format_, layout_, {digits + fraction, negative_}, form_);
    }

    /// Exactly `places` digits, of which those that were not typed are zeros at the end.
    std::string takeDigits(const auto& characters, std::size_t places) {
        std::string digits;
        for (const char character : characters) {
            if (common::IsDigit(character)) digits += character;
            // One digit too many is refused even if it is a zero, as the places are counted and
            // not the value.
            if (digits.size() > places) refuse(InputError::TooLong);
            if (!common::IsDigit(character) && !takeLiteral(character)) refuse(InputError::NotNumeric);
        }
        return Fitted(digits, places, '0');
    }

    /// Whether the character may stand among the digits of a number.
    bool takeLiteral(char character) {
        if (character == ' ') return true;
        if (layout_.signPosition && (character == '+' || character == '-')) {
            // A minus sign counts wherever it stands, and a later plus does not take it back.
            negative_ = negative_ || character == '-';
            return true;
        }
        if (character == '.' || character == ',') {
            // Of point and comma, the one that is not the decimal point may stand in any number.
            // The other needs a decimal position in the picture.
            return character != format_.decimalPoint() || layout_.decimalPosition;
        }
        // A 'Z' is refused even if the picture has one. A character that is not found gives npos,
        // which fails the comparison as well.
        const bool isInPicture = common::UpperCaseChar(character) != 'Z' &&
                                 layout_.expanded.find(character) < format_.displayLength;
        // A 'C' or 'D' makes the number negative, but only where the picture contains that letter.
        negative_ = negative_ || (isInPicture && (character == 'C' || character == 'D'));
        return isInPicture;
    }

    std::string readCharacters(std::string_view text) {
        std::string value;
        for (std::size_t position = 0; position < text.size(); ++position) {
            const char symbol = layout_.expanded[position];
            // Text typed over a literal of the picture is dropped without a check.
            if (IsPictureDataChar(format_, symbol)) value += takeCharacter(text[position], symbol);
        }
        return value;
    }

    char takeCharacter(char character, char symbol) {
        // A blank is never an error here. It turns into the field's fill character before the
        // tests for letters and digits.
        if (character == ' ') return FieldFillChar(format_);
        if (common::UpperCaseChar(symbol) == 'A' && !IsAsciiLetter(character))
            refuse(InputError::NotAlphabetic);
        if ((symbol == '9' || format_.holdsDigits()) && !common::IsDigit(character))
            refuse(InputError::NotNumeric);
        return character;
    }

    std::string readDate(std::string_view text) {
        const DateLayout date(format_, layout_.expanded);
        std::string value = date.emptyDate(layout_.dataLength);
        std::string typedYear;
        for (std::size_t position = 0; position < text.size(); ++position) {
            const char character = text[position];
            const char symbol = layout_.expanded[position];
            const bool isData = IsPictureDataChar(format_, symbol);
            const bool fits = character == ' ' || (isData ? common::IsDigit(character) : character == symbol);
            // Noted ahead of takeCharacter, so a letter among the digits of a date is reported as
            // InvalidDate and not as NotNumeric.
            if (!fits) refuse(InputError::InvalidDate);
            // The index is asked for data positions only, as that of a literal has no meaning.
            if (isData) value[date.storedIndex(position)] = takeCharacter(character, symbol);
            // The year is also collected without its blanks, since `value` no longer shows how
            // many digits were typed. "24" and two blanks count as two digits, which lets
            // expandCentury replace the year.
            if (IsYearSymbol(symbol) && character != ' ') typedYear += character;
        }
        // The century comes before the validity test, because whether there is a 29 February
        // depends on the full year.
        if (format_.centuryPivot) date.expandCentury(value, typedYear, *format_.centuryPivot);
        if (!date.isValid(value)) refuse(InputError::InvalidDate);
        return value;
    }

    // Only a reference is kept, so the format must outlive the reader.
    const FieldFormat& format_;
    const PictureLayout layout_;
    const ValueForm form_;
    // The sign and the error are not reset between texts, so each text needs a reader of its own,
    // as DeEditInput provides.
    bool negative_ = false;
    std::optional<InputError> error_;
};

}  // namespace

DeEdited DeEditInput(const FieldFormat& format, std::string_view text, ValueForm form) {
    return InputReader(format, form).read(text);
}

}  // namespace runtime
