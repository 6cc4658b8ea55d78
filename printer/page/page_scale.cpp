/*
 * Turns cell positions and sizes into printer pixels, and box-drawing characters into line
 * segments. `ScaleItem` and `ScaleFrame` share the same cell arithmetic, and `ScaleFrame` then
 * widens the result unless the panel is in pixels. Nothing here draws or keeps state.
 */
#include "printer/page/page_scale.h"

namespace printer {
namespace {

// Multiplies as `double` before dividing, so the product cannot overflow an `int` and the fraction
// is dropped only once. Column 10 with cells 8 wide at 600 pixels per inch gives 10 * 8 * 600 / 96
// = 500.
int Scaled(int units, int cell, int pixelsPerInch, int divisor) {
    return static_cast<int>(static_cast<double>(units) * cell * pixelsPerInch / divisor);
}

struct Scaled4 {
    int left, top, width, height;
};

Scaled4 ScaleCells(const PageScale& scale, CellRect cells) {
    constexpr int kTenths = 10;
    return {Scaled(cells.column, scale.cellWidth, scale.pixelsPerInchX, kReferencePixelsPerInch),
            Scaled(cells.row, scale.cellHeight, scale.pixelsPerInchY, kReferencePixelsPerInch),
            Scaled(cells.width, scale.cellWidth, scale.pixelsPerInchX, kReferencePixelsPerInch * kTenths),
            Scaled(cells.height, scale.cellHeight, scale.pixelsPerInchY, kReferencePixelsPerInch * kTenths)};
}

}  // namespace

Box ScaleItem(const PageScale& scale, CellRect cells) {
    const Scaled4 item = ScaleCells(scale, cells);
    return {item.left, item.top, item.left + item.width, item.top + item.height};
}

Box ScaleFrame(const PageScale& scale, CellRect cells) {
    const Scaled4 frame = ScaleCells(scale, cells);
    if (scale.pixelMode) return {frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
    const int cellX = scale.oneCellX();
    const int cellY = scale.oneCellY();
    // `right` and `bottom` hold the width and height until the last step, so `left` and `top` must
    // be moved first. With a cell of 50, left 500 and width 500 become 475 and 500 + 50 + 475 =
    // 1025, 25 beyond each side. A left of 0 stays 0.
    Box box{frame.left, frame.top, frame.width, frame.height};
    if (box.left != 0) box.left -= cellX - cellX / 2;
    if (box.top != 0) box.top -= cellY - cellY / 2;
    // A size of 0 stays 0, as it always has.
    if (box.right != 0) box.right += cellX + box.left;
    if (box.bottom != 0) box.bottom += cellY + box.top;
    return box;
}

std::vector<Segment> BoxCharacterLines(unsigned char character, const Box& box, const PageScale& scale) {
    const int x = box.left;
    const int y = box.top;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // One cell's width also serves as the length of most vertical strokes.
    const int c = scale.oneCellX();
    const int h = scale.oneCellY();
    const int h2 = h / 2;
    switch (character) {
        case 218: return {{x, y, x + c, y}, {x, y, x, y + c}};
        case 191: return {{x, y, x - c, y}, {x, y, x, y + c}};
        case 192: return {{x, y, x + c, y}, {x, y, x, y - h2}};
        case 217: return {{x, y, x, y - h2}, {x, y, x - c, y}};
        case 196: return {{x - c, y, x - c + width, y}};
        case 179: return {{x, y - c, x, y + c + height - h}};
        case 194: return {{x - h2, y, x + h2, y}, {x, y, x, y + c}};
        case 193: return {{x - h2, y, x + h2, y}, {x, y, x, y - c}};
        case 195: return {{x, y - c, x, y + h2}, {x, y, x + c, y}};
        case 180: return {{x, y - c, x, y + h2}, {x, y, x - c, y}};
        case 197: return {{x - c, y, x + c, y}, {x, y, x, y - c}, {x, y, x, y + c}};
        default: return {};
    }
}

}  // namespace printer
