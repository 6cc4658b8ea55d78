// Keeping the screen in step with a field whose definition changes or goes.
#pragma once

#include <string>

#include "runtime/core/records/field.h"

namespace runtime {

/// What of a field's definition decides how it is drawn, or how its control is made.
struct FieldLook {
    int width;
    int height;
    FontId font;
    Usage usage;
    ColorNumber color;
    Justify justify;
    SpecialFormat specialFormat;
    std::string imageName;

    friend bool operator==(const FieldLook&, const FieldLook&) = default;
};

FieldLook LookOf(Field field);

/// Brings the field's control up to date where that will do. Otherwise takes away what no longer fits,
/// and leaves it to the next display to draw the field again.
void ShowFieldChange(Field field, const FieldLook& before);

/// Erases a field that is displayed, or destroys its control.
void RedrawFieldArea(Field field);

/// Has the field's rectangle repainted, with its border.
void InvalidateFieldRect(Field field);

}  // namespace runtime
