// From a stored value to the text that a field shows.
#pragma once

#include <span>

#include "runtime/fields/pictures/field_format.h"

namespace runtime {

/// At least the display length long, filled up with blanks. An empty value is one that is absent. Never
/// fails: what does not fit is cut.
std::string FormatForDisplay(const FieldFormat& format, std::string_view value, ValueForm form);

/// Where the program's value ends with a separate sign, makes anything but '-' there a '+'.
void NormalizeSeparateSign(const FieldFormat& format, std::span<char> value);

}  // namespace runtime
