// Panels are laid out in cells, and fonts are made so that their characters fit those.
#pragma once

#include "runtime/window/fonts/current_font.h"

namespace runtime::display {

/// The places of option "?FON".
enum class FontOption {
    /// Only the height is fitted, and the default fonts of the 3-D look keep the full cell.
    ClassicFitting,
    OnePixelWider,
    /// On a device, characters are spread out to fill their cells.
    SpreadOnDevice,
    LogDeviceFonts,
    AnyFontOnDevice,
    /// With a design screen, the letter x must fit the cell too.
    FitLetterX,
};

bool IsFontOptionOn(FontOption option);

/// What the system is asked for, for a design at this size.
LOGFONTA DescribeFont(const FontDesign& design, SIZE size);

common::Font MakeFont(const LOGFONTA& description);

/// A cell in pixels, and whether the design screen has scaled it.
struct FontCell {
    SIZE size;
    bool isScaled;
};

struct FittedFont {
    /// Empty when a stock font fits as it is.
    common::Font font;
    /// As the font that was tried first turned out to be.
    Pitch pitch;
};

/// The design's face if that fits the cell well; else whichever of it and a standard face fills it better.
FittedFont CreateFontFromDesign(const FontDesign& design, FontCell cell);

/// A standard face in place of a stock font that does not fit.
FittedFont FitStockFont(HFONT stock, Weight weight, FontCell cell);

}  // namespace runtime::display
