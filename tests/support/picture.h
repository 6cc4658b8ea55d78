#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// A copy of pixels: to assert on, or to save and look at (see WORK_FOLDER in tools/on-desktop).
class Picture {
public:
    Picture(HDC context, const RECT& area);

    /// What the window's client area shows now, its children included.
    static Picture ofClient(HWND window);

    /// A screenshot. It also has frames and pop-ups, but may lag behind what was just painted.
    static Picture ofScreen(const RECT& area);

    COLORREF at(int x, int y) const;
    int count(COLORREF color) const;

    /// The smallest rectangle around the pixels of this colour in the area; all 0 when there are none.
    RECT boundsOf(COLORREF color, const RECT& area) const;

    bool operator==(const Picture& other) const;

    /// One line for each row, one character for each pixel; '?' for a colour that is not listed.
    std::string sketch(std::initializer_list<std::pair<COLORREF, char>> legend) const;

    /// As a .BMP file.
    void save(const std::string& path) const;

private:
    BITMAPINFOHEADER header() const;

    int width_, height_;
    std::vector<RGBQUAD> pixels_;
};

}  // namespace support
