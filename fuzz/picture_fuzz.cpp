// Pictures of fields, and the values that are shown, typed and checked through them. The field's
// description comes from its record in a panel file; the texts are what a user or a program gives.
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/validation/input_rules.h"

namespace {

using namespace runtime;

/// Longer than any picture that is expanded, so that the cut is reached.
constexpr std::size_t kLongestText = 1200;

// The layout, attributes and panel properties are raw input bytes, so their enumerations may hold
// values that have no name. The order of the takes decides which byte ends up where.
FieldFormat TakeFormat(fuzz::FuzzInput& input) {
    const auto layout = input.take<FieldLayout>();
    const auto attributes = input.take<FieldAttributes>();
    const auto panel = input.take<PanelProperties>();
    NationalOptions national;
    national.decimalComma = input.takeBool();
    national.separateSign = input.takeBool();
    // The pivot is 0 to 99, as 250 gives 50, or stays unset when the flag byte is even.
    if (input.takeBool()) national.centuryPivot = input.take<std::uint8_t>() % 100;
    const auto sign = static_cast<SignForm>(input.takeBelow(3));
    return DescribeFormat(layout, attributes, input.takeLongText(kLongestText), panel, national, sign);
}

InputRules TakeRules(fuzz::FuzzInput& input) {
    // Initializers in braces are evaluated from left to right, so the input is consumed in the
    // order of these fields.
    return {.required = input.takeBool(),
            .letterCase = input.take<LetterCase>(),
            .forbidsEmbeddedBlanks = input.takeBool(),
            .refusesExcess = input.takeBool(),
            .range = std::string(input.takeText()),
            .discreteValues = std::string(input.takeText())};
}

// The format is tried in one value form. What DeEditInput makes of a typed text goes back into
// display and is compared with the first value, so the two directions meet.
void Exercise(const FieldFormat& format, fuzz::FuzzInput& input, ValueForm form) {
    const PictureLayout layout = ParsePicture(format);
    // The bound on the expanded picture is not demanded of free text or of an empty picture.
    assert(layout.expanded.size() <= kLongestPicture || format.isFreeText || format.picture.empty());

    const std::string_view value = input.takeText();
    const std::string shown = FormatForDisplay(format, value, form);
    // The shown text may be longer than the display length but never shorter.
    assert(shown.size() >= format.displayLength);

    const DeEdited typed = DeEditInput(format, input.takeText(), form);
    // Whatever was typed, the stored value has exactly the data length of this form.
    assert(typed.value.size() == DataLength(format, form));
    (void)FormatForDisplay(format, typed.value, form);
    (void)PictureText(format, form);
    (void)DecodeNumber(format, layout, value, form);
    (void)CompareValues(format, value, typed.value);
    if (form == ValueForm::Runtime) {
        (void)ToProgramForm(format, value);
        (void)FitsProgramForm(format, value);
        (void)TrimmedValue(format, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const FieldFormat format = TakeFormat(input);
    Exercise(format, input, ValueForm::Runtime);
    // The second pass takes texts of its own from the same input; once the input is used up, they
    // are empty.
    Exercise(format, input, ValueForm::Program);

    const PictureLayout layout = InputLayoutOf(format);
    if (format.isDate()) {
        const DateLayout date(format, layout.expanded);
        const std::string_view stored = input.takeText();
        (void)date.isValid(stored);
        (void)date.sortKey(stored);
        // The century is expanded in place, so the string starts as an empty date of the stored
        // length.
        std::string expanded = date.emptyDate(date.storedLength());
        date.expandCentury(expanded, input.takeText(), format.centuryPivot.value_or(0));
        (void)DateInFieldFormat(format, input.takeText());
    }

    // Taken ahead of the call: within one argument list the order of this take and those of
    // TakeRules would be unspecified.
    std::string typed(input.takeText());
    (void)CheckInput(format, TakeRules(input), typed);
    for (std::size_t position = 0; const char character : input.takeText()) {
        (void)CheckCharacter(format, character, position++);
    }
    return 0;
}
