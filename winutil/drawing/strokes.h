// Lines and small text, from which frames, status texts and tooltips are made.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/gdi_handles.h"

namespace winutil {

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;

/// Draws a line one pixel wide through the points, leaving out the last pixel.
void DrawLine(HDC context, COLORREF color, std::initializer_list<POINT> points);

/// Draws a rectangle with a black edge, filled with `brush`.
void DrawBox(HDC context, const RECT& rect, HGDIOBJ brush);
void DrawBox(HDC context, const RECT& rect, COLORREF fill);

/// Draws the four edges of `rect`, its right and bottom included.
void DrawBevel(HDC context, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

SIZE MeasureText(HDC context, std::string_view text);

/// Keeps the font of status texts and tooltips selected while it lives.
class SmallFont {
public:
    explicit SmallFont(HDC context);

private:
    common::Font font_;
    common::Selection selection_;
};

/// The size of `text` on the screen in that font.
SIZE MeasureSmallText(std::string_view text);

}  // namespace winutil
