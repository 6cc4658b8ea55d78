// Showing a combo box. Its input is that of an edit control.
#pragma once

#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime {

/// `value` is in ANSI. What the user is typing meanwhile is left alone.
void DisplayComboField(Field field, std::string_view value);

}  // namespace runtime
