// What follows from a field's attributes together with its panel's.
#pragma once

#include <span>

#include "runtime/core/records/field.h"

namespace runtime {

enum class JustifyFor { Display, Input };

/// `Right`, `Centre` or `None`. A panel that shifts numerics justifies nothing during input.
Justify EffectiveJustify(Field field, JustifyFor use = JustifyFor::Display);

/// Whether the field's text moves to its left edge while it is edited.
bool ShiftsLeftForInput(Field field);

/// Whether typing the last position moves on to the next field.
bool SkipsWhenFull(Field field);

/// Where years are placed by a century pivot, blanks the four digits of a year that starts at `position`
/// of the date's picture.
void BlankFourDigitYear(std::span<char> text, std::string_view picture, std::size_t position);

}  // namespace runtime
