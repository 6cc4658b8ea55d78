// Three-dimensional frames.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

/// Of the bevels and ridges only the first present is drawn. "Raised" has colour 2 at the top and
/// left, "sunken" colour 1: the names fit when colour 1 is the dark one.
enum OutlineFlag : std::uint32_t {
    kOutlineFill = 0x01,
    kOutlineInnerBox = 0x02,
    kOutlineThickRaised = 0x04,
    kOutlineThickSunken = 0x08,
    kOutlineThinRaised = 0x10,
    kOutlineThinSunken = 0x20,
    kOutlineSunkenRidge = 0x40,
    kOutlineRaisedRidge = 0x80,
};

inline constexpr COLORREF kDefaultOutlineFill = 0xC8C8C8;

struct Outline {
    RECT rect;
    COLORREF fill;  // 0 asks for light grey.
    COLORREF color1;
    COLORREF color2;
    std::uint32_t flags;
};
static_assert(sizeof(Outline) == 32);

extern "C" {

/// Draws the frame. Callers rely on the record being changed: its rectangle is left deflated by the
/// steps taken, and a fill of 0 that was drawn becomes `kDefaultOutlineFill`.
int WINAPI DrawOutline(HDC context, Outline* outline);

/// The pixels that a frame with these flags takes on each side.
int WINAPI GetOutlineSize(HDC context, std::uint32_t flags);
}

}  // namespace winutil
