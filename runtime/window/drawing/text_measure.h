// How much room a text takes.
#pragma once

#include <windows.h>

#include <string_view>

#include "runtime/core/records/letters.h"

namespace runtime::display {

/// The width of a font is judged by this.
inline constexpr std::string_view kMeasuringText = "0123456789";

/// Both are of the font that is selected into the context.
TEXTMETRICA TextMetricsOf(HDC context);
SIZE TextExtent(HDC context, std::string_view text);

/// In pixels of the screen, in the current font.
int MeasureTextWidth(std::string_view text);

struct JustifiedText {
    std::string_view text;
    /// In pixels from the left edge.
    int offset;
    /// How many leading blanks it has lost.
    std::size_t skipped;
};

/// A right-justified or centred text loses the blanks at both its ends. Any other stays as it is.
JustifiedText JustifyText(HDC context, std::string_view text, Justify justify, int width);

}  // namespace runtime::display
