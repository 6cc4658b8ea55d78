// Line statics. They run through the middle of their cells.
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

/// Which edges of its cell a character's lines reach from the centre.
struct BoxShape {
    // The table below names these members in its initializers, which must keep this order.
    bool left, up, right, down;
    /// In code page 437. Double lines are drawn single.
    std::array<std::uint8_t, 4> characters;
};

// Has no characters of its own, since it is what ShapeOf falls back on.
constexpr BoxShape kVertical{.up = true, .down = true};
// No character may stand in two rows, as the first match wins. Character 201, a double corner,
// reaches right and down like the single corner 218. The half blocks 220 and 223 become plain
// horizontal lines.
constexpr BoxShape kBoxShapes[] = {
    {.left = true, .down = true, .characters = {183, 184, 187, 191}},
    {.right = true, .down = true, .characters = {201, 213, 214, 218}},
    {.up = true, .right = true, .characters = {192, 200, 211, 212}},
    {.left = true, .up = true, .characters = {188, 189, 190, 217}},
    {.left = true, .up = true, .right = true, .down = true, .characters = {197, 206, 215, 216}},
    {.left = true, .right = true, .down = true, .characters = {194, 203, 209, 210}},
    {.left = true, .right = true, .characters = {196, 205, 220, 223}},
    {.left = true, .up = true, .down = true, .characters = {180, 181, 182, 185}},
    {.up = true, .right = true, .down = true, .characters = {195, 198, 199, 204}},
    {.left = true, .up = true, .right = true, .characters = {193, 202, 207, 208}},
};

BoxShape ShapeOf(std::uint8_t character) {
    for (const BoxShape& shape : kBoxShapes) {
        if (std::ranges::count(shape.characters, character) != 0) return shape;
    }
    return kVertical;
}

/// In 3-D it is a groove: a dark line before it and a light one behind, each this far away.
void DrawStraightLine(POINT from, POINT to, SIZE aside, ColorNumber color, bool in3D) {
    const Canvas canvas;
    // A groove needs both the static's own wish and the full 3-D look. Otherwise it is one line in
    // the given colour, which the groove ignores.
    if (!in3D || !HasFull3DLook()) return DrawLines(canvas, {ResolveWindowColor(color)}, {from, to});
    // For a vertical line at x = 20 and a distance of 1, the dark line lies at 19 and the light
    // one at 21; 20 itself is not painted.
    DrawLines(canvas, ink::kShadow,
              {{from.x - aside.cx, from.y - aside.cy}, {to.x - aside.cx, to.y - aside.cy}});
    DrawLines(canvas, ink::kLight,
              {{from.x + aside.cx, from.y + aside.cy}, {to.x + aside.cx, to.y + aside.cy}});
}

}  // namespace

void DrawVerticalLine(CellArea area, ColorNumber color, bool in3D) {
    const RECT rect = PixelsOfArea(area);
    // The middle of the first column, however wide the area is: with columns of 9 pixels, 4 to the
    // right of its left side.
    const int x = rect.left + ColumnsToPixels(1) / 2;
    DrawStraightLine({x, rect.top}, {x, rect.bottom}, {ScaleToDeviceX(1), 0}, color, in3D);
}

void DrawHorizontalLine(CellArea area, ColorNumber color, bool in3D) {
    const RECT rect = PixelsOfArea(area);
    const int y = rect.top + RowsToPixels(1) / 2;
    DrawStraightLine({rect.left, y}, {rect.right, y}, {0, ScaleToDeviceY(1)}, color, in3D);
}

// Draws up to four separate strokes, each from the centre outwards, so that any shape is a choice
// among the same four.
void DrawBoxCharacter(int row, int column, std::uint8_t character, ColorNumber color) {
    const BoxShape shape = ShapeOf(character);
    // An area counts in tenths, so this is one whole cell.
    const RECT cell = PixelsOfArea({row, column, kTenths, kTenths});
    const POINT centre{cell.left + ColumnsToPixels(1) / 2, cell.top + RowsToPixels(1) / 2};
    const Canvas canvas;
    const auto drawTo = [&](POINT end) { DrawLines(canvas, {ResolveWindowColor(color)}, {centre, end}); };
    // All four ends name the first pixel outside the cell: left - 1 and top - 1, but right and
    // bottom as they are. Strokes of adjoining cells thus meet without a gap.
    if (shape.left) drawTo({cell.left - 1, centre.y});
    if (shape.up) drawTo({centre.x, cell.top - 1});
    if (shape.right) drawTo({cell.right, centre.y});
    if (shape.down) drawTo({centre.x, cell.bottom});
}

}  // namespace runtime::display
