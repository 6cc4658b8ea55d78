#pragma once

#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/picture.h"

namespace support {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 160, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Colours 11 and 12, for the start of a source.
inline const std::string kColors = R"(
color 11 "Red on blue" text=255,0,0 back=0,0,255
color 12 "White on green" text=255,255,255 back=0,160,0
)";

inline Picture Displayed(ShownPanel& form) {
    form.display();
    return Picture::ofClient(form.frame());
}

/// As "left,top to right,bottom", the last two exclusive: where the colour shows in a part of a picture.
inline std::string Bounds(const Picture& picture, COLORREF color, const RECT& area) {
    const RECT bounds = picture.boundsOf(color, area);
    return std::to_string(bounds.left) + "," + std::to_string(bounds.top) + " to " +
           std::to_string(bounds.right) + "," + std::to_string(bounds.bottom);
}

}  // namespace support
