// From the cells of a panel to the units of the printer.
#pragma once

#include <vector>

namespace printer {

/// The screen's pixels per inch that panels are designed for.
inline constexpr int kReferencePixelsPerInch = 96;

struct PageScale {
    int pixelsPerInchX = kReferencePixelsPerInch;
    int pixelsPerInchY = kReferencePixelsPerInch;
    int cellWidth = 8;  ///< In the screen's pixels.
    int cellHeight = 16;
    /// Frames are not widened by half a cell.
    bool pixelMode = false;

    int oneCellX() const { return cellWidth * pixelsPerInchX / kReferencePixelsPerInch; }
    int oneCellY() const { return cellHeight * pixelsPerInchY / kReferencePixelsPerInch; }
};

/// Positions are in cells, sizes in tenths of a cell.
struct CellRect {
    int column, row, width, height;
};

struct Box {
    int left, top, right, bottom;
};

/// Where an item lies on the page.
Box ScaleItem(const PageScale& scale, CellRect cells);

/// The frame of a group: around its cells by half a cell, unless the panel is in pixels.
Box ScaleFrame(const PageScale& scale, CellRect cells);

struct Segment {
    int fromX, fromY, toX, toY;
};

/// The lines that stand for one box-drawing character of code page 437 in the box; none for another one.
std::vector<Segment> BoxCharacterLines(unsigned char character, const Box& box, const PageScale& scale);

}  // namespace printer
