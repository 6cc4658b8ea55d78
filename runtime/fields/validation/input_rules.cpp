#include "runtime/fields/validation/input_rules.h"

#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

/// Where an empty field shows zeros, zero counts as empty.
bool IsEmpty(const FieldFormat& format, std::string_view text) {
    return format.holdsDigits() && !format.emptyStaysBlank ? !HasNonzeroDigit(text)
                                                           : common::TextIsFilledWith(text, ' ');
}

void ApplyJustification(const FieldFormat& format, std::span<char> text) {
    const bool hasFixedPositions = format.isMask || format.isDate();
    if (format.justify == Justify::Left) LeftJustifyText(text);
    if (format.justify == Justify::Right && !hasFixedPositions) RightJustifyText(text);
    if (format.justify == Justify::Centre && !hasFixedPositions) CenterText(text);
}

void ApplyCase(LetterCase letterCase, std::span<char> text) {
    if (letterCase == LetterCase::Upper) UpperCaseText(text);
    if (letterCase == LetterCase::Lower) LowerCaseText(text);
    if (letterCase == LetterCase::FirstUpper) CapitalizeFirst(text);
}

/// A blank bound is one of low values that came through the translation of character sets.
std::optional<std::string> BoundOf(std::string_view range, std::size_t index, std::size_t length) {
    const std::string_view bound = SubText(range, index * length, length);
    if (common::Trimmed(bound).empty() || bound.front() == '\0') return std::nullopt;
    return Fitted(bound, length);
}

bool IsInRange(const FieldFormat& format, std::string_view range, std::string_view value) {
    const auto low = BoundOf(range, 0, value.size());
    const auto high = BoundOf(range, 1, value.size());
    return (!low || std::is_gteq(CompareValues(format, value, *low))) &&
           (!high || std::is_lteq(CompareValues(format, value, *high)));
}

std::optional<InputError> CheckAllowedValues(const FieldFormat& format, const InputRules& rules,
                                             std::string_view value) {
    const bool hasRange = !rules.range.empty();
    if (hasRange && IsInRange(format, rules.range, value)) return std::nullopt;
    if (rules.discreteValues.empty()) return hasRange ? std::optional(InputError::OutOfRange) : std::nullopt;
    if (FindItem(rules.discreteValues, value) == 0) return InputError::InvalidValue;
    return std::nullopt;
}

std::optional<InputError> Unless(bool fits, InputError error) {
    return fits ? std::nullopt : std::optional(error);
}

}  // namespace

std::optional<InputError> CheckInput(const FieldFormat& format, const InputRules& rules, std::string& text) {
    const bool hasExcess = rules.refusesExcess && common::TrimmedLength(text) > format.displayLength;
    if (text.size() < format.displayLength) text.resize(format.displayLength, ' ');
    const std::span<char> shown = std::span(text).first(format.displayLength);
    const std::string_view shownText(shown.data(), shown.size());

    if (rules.required && IsEmpty(format, shownText)) return InputError::Required;
    if (common::TextIsFilledWith(shownText, ' ') && !hasExcess) return std::nullopt;
    ApplyJustification(format, shown);
    ApplyCase(rules.letterCase, shown);
    if (rules.forbidsEmbeddedBlanks && HasEmbeddedBlank(shownText)) return InputError::EmbeddedBlank;
    if (hasExcess) return InputError::TooLong;

    const DeEdited stored = DeEditInput(format, text, ValueForm::Runtime);
    if (stored.error) return stored.error;
    if (!FitsProgramForm(format, stored.value)) return InputError::TooLong;
    return CheckAllowedValues(format, rules, stored.value);
}

std::optional<InputError> CheckCharacter(const FieldFormat& format, char character, std::size_t position) {
    const bool isBlank = character == ' ';
    const bool isDigit = common::IsDigit(character);
    if (format.holdsDigits()) {
        const bool isPunctuation =
            format.isNumeric() && std::string_view(".,-+").find(character) != std::string_view::npos;
        return Unless(isDigit || isPunctuation || (isBlank && format.emptyStaysBlank),
                      InputError::NotNumeric);
    }
    const std::string_view symbol = SubText(format.picture, format.isMask ? position : 0, 1);
    if (symbol == "A" || symbol == "a")
        return Unless(isBlank || IsAsciiLetter(character), InputError::NotAlphabetic);
    return Unless(symbol != "9" || isBlank || isDigit, InputError::NotNumeric);
}

}  // namespace runtime
