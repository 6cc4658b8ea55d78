// Telling the user what is wrong with the input.
#pragma once

#include <string>

#include "runtime/core/records/field.h"
#include "runtime/fields/pictures/de_editing.h"

namespace runtime {

/// The built-in text, or its line of the file that option "?MSG" names. That is read at the first use.
std::string GetInputErrorText(InputError error);

/// Shows the message, unless the panel wants none, and gives the focus back to the field.
void ShowInputError(Field field, InputError error);

}  // namespace runtime
