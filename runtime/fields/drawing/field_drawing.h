// Showing a given text in a field, in the way of its control type.
#pragma once

#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// Only fields that the runtime draws itself heed these.
struct FieldDrawing {
    /// The position of the text that stands at the field's left edge.
    int firstShown = 0;
    ColorNumber color = 0;
    /// As `EffectiveJustify` answers it.
    Justify justify = Justify::None;
    /// The border is drawn even if it is there already.
    bool withBorder = false;
    std::optional<display::TextMark> mark;
};

/// A list box takes its items as the text. It must not lie in a pool.
void DrawFieldByType(Field field, std::string_view text, const FieldDrawing& drawing);

/// Whether the panel is drawn in full, or the field for the first time.
bool NeedsFullDrawing(Field field);

/// The 3-D frame around a control, if it has one and `NeedsFullDrawing`.
void DrawControlFrame(Field field);

/// The text with a '*' for each character but the blanks, if the field is secure.
std::string MaskedIfSecure(Field field, std::string_view text);

}  // namespace runtime
