// The protection that holds for a field just now: its own, or the one that the program gives it.
// A display-only field that the program opens for input joins the tab order here, which moves objects.
#pragma once

#include <optional>

#include "runtime/core/records/field.h"

namespace runtime {

/// The occurrence counts among those shown, and is by default the field's own.
Protection GetFieldProtection(Field field, std::optional<int> occurrence = {});

/// The same, with `Greyed` for a hidden field.
Protection GetFieldDrawState(Field field);

/// The same, with `DisplayOnly` for every field that cannot take the focus.
Protection GetFieldFocusState(Field field);

inline bool CanTakeFocus(Field field) {
    return GetFieldFocusState(field) != Protection::DisplayOnly;
}

/// Whether the field's characters must be neither shown nor traced, whatever else holds for it.
bool IsSecure(Field field);

}  // namespace runtime
