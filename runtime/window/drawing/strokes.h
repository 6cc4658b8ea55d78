// Lines and fills in the panels' colours.
#pragma once

#include <initializer_list>

#include "runtime/window/drawing/colors.h"

namespace runtime::display {

struct Ink {
    ColorNumber color;
    ColorPart part = ColorPart::Foreground;
};

namespace ink {
inline constexpr Ink kBlack{kWindowColor};
inline constexpr Ink kWhite{kWhiteOnGreyColor};
inline constexpr Ink kGrey{kWhiteOnGreyColor, ColorPart::Background};
inline constexpr Ink kFace{kButtonColor, ColorPart::Background};
inline constexpr Ink kLight{kButtonEdgeColor};
inline constexpr Ink kShadow{kButtonEdgeColor, ColorPart::Background};
}  // namespace ink

/// The last point itself is not painted.
void DrawLines(HDC context, Ink ink, std::initializer_list<POINT> points);

/// Sets the colour of texts and that of their background.
void SetTextColors(HDC context, ColorNumber color);

/// The colour's background brush. For `kWindowColor` that is a grid in the window's colours which scrolls
/// with the panel, and the context is set up for it.
HBRUSH PrepareBackgroundBrush(HDC context, ColorNumber color);

void FillRectWithColor(HDC context, const RECT& rect, ColorNumber color);

}  // namespace runtime::display
