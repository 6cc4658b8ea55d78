/*
 * Settles questions that a field's own attributes leave to its panel: justification, shifting
 * during input, skipping when full, and the blanking of a year.
 */
#include "runtime/fields/table/field_rules.h"

#include "runtime/core/base/national_options.h"
#include "runtime/fields/pictures/dates.h"

namespace runtime {
namespace {

bool PanelShiftsNumerics(Field field) {
    return field.panel().properties().shiftNumerics == YesNo::Yes;
}

}  // namespace

Justify EffectiveJustify(Field field, JustifyFor use) {
    if (use == JustifyFor::Input && PanelShiftsNumerics(field)) return Justify::None;
    return AwayFromLeftEdge(field.attributes().justify);
}

bool ShiftsLeftForInput(Field field) {
    if (field.attributes().justify == Justify::ShiftLeftForInput) return true;
    // Asks for the display justification on purpose: for input the answer would be `None` on just
    // these panels.
    return PanelShiftsNumerics(field) &&
           (field.attributes().dataType == DataType::Numeric || EffectiveJustify(field) != Justify::None);
}

bool SkipsWhenFull(Field field) {
    const Usage usage = field.attributes().usage;
    // `Skip` and `NoSkip` settle it for the field; with another usage the panel decides, and
    // anything but `No` skips.
    return usage == Usage::Skip ||
           (usage != Usage::NoSkip && field.panel().properties().cursorSkip != YesNo::No);
}

void BlankFourDigitYear(std::span<char> text, std::string_view picture, std::size_t position) {
    constexpr int kYearDigits = 4;
    if (!National().centuryPivot || position >= picture.size()) return;
    const bool startsYear =
        IsYearSymbol(picture[position]) && (position == 0 || !IsYearSymbol(picture[position - 1]));
    // With year symbols at 6 to 9, position 6 blanks these four characters, while position 7 does
    // nothing, being inside the year. A two-digit year is left alone.
    if (startsYear && std::ranges::count_if(picture, IsYearSymbol) == kYearDigits) {
        std::ranges::fill(common::Slice(text, position, kYearDigits), ' ');
    }
}

}  // namespace runtime
