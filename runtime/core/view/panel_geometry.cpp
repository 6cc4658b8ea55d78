/*
 * Turns cells and hundredths of an inch into pixel areas, and settles which colour applies when an
 * item names none. Sizes come from the current window and colours from the current panel, so both
 * must be selected before a call.
 */
#include "runtime/core/view/panel_geometry.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/static_item.h"

namespace runtime {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kHundredths = 100;

display::PixelArea WholeAreaOf(Panel panel) {
    const PanelGeometry geometry = panel.geometry();
    // A total width of 0 means that the panel has no larger area than its own size; the total
    // height is not looked at then.
    if (geometry.totalWidth == 0) return PixelsOf(OriginOf(panel), geometry.width, geometry.height);
    if (!panel.properties().options.has(PanelOption::SizeInHundredthsOfInch)) {
        return PixelsOf(OriginOf(panel), geometry.totalWidth, geometry.totalHeight);
    }
    return PixelsOf(OriginOf(panel), HundredthsToCells(geometry.totalWidth, CurrentWindow().cellWidth()),
                    HundredthsToCells(geometry.totalHeight, CurrentWindow().cellHeight()));
}

}  // namespace

display::PixelArea PixelsOf(Cell corner, int width, int height) {
    const int cellWidth = CurrentWindow().cellWidth();
    const int cellHeight = CurrentWindow().cellHeight();
    // Rows go with the cell height and columns with the width. With cells 8 wide and 16 high,
    // corner (2, 3) and size 10 x 4 give 32, 24, 80 and 64.
    return {corner.row * cellHeight, corner.column * cellWidth, width * cellWidth, height * cellHeight};
}

int HundredthsToCells(int hundredths, int cellSize) {
    // Inches become pixels and then cells: 250 hundredths are 240 pixels, or 30 cells of 8.
    return ScaleNumber(hundredths, kPixelsPerInch, cellSize * kHundredths);
}

void ErasePanelArea() {
    display::FillWindowArea(WholeAreaOf(CurrentPanel()), ResolveItemColor(0));
}

ColorNumber ResolveItemColor(ColorNumber color) {
    // While painting on a device the panel's colour is passed over, and 0 falls through to the
    // window's.
    if (color == 0 && !display::IsPaintingOnDevice()) color = CurrentPanel().properties().color;
    return color != 0 ? color : CurrentWindow().definition().color;
}

ColorNumber GetFocusColor(ColorNumber color) {
    const PanelProperties& properties = CurrentPanel().properties();
    // The flag outweighs even a colour that the caller names.
    if (properties.flags.has(PanelFlag::NoFocusColor)) return 0;
    return color != 0 ? color : properties.focusColor;
}

void DrawLineCells(display::CellArea area, std::uint8_t character, ColorNumber color, bool in3D) {
    switch (static_cast<LineCharacter>(character)) {
        case LineCharacter::Vertical:
        case LineCharacter::DoubleVertical: return display::DrawVerticalLine(area, color, in3D);
        case LineCharacter::Horizontal:
        case LineCharacter::DoubleHorizontal: return display::DrawHorizontalLine(area, color, in3D);
        // The area's width and height play no part here.
        default: return display::DrawBoxCharacter(area.row, area.column, character, color);
    }
}

}  // namespace runtime
