// Places and colours in the current window, for everything that draws.
#pragma once

#include "runtime/core/records/cell.h"
#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// The cell of its window at which the panel begins.
inline Cell OriginOf(Panel panel) {
    return CellOf(panel.geometry());
}

/// Where the field begins in its window.
inline Cell WindowCellOf(Field field) {
    return OriginOf(field.panel()) + CellOf(field.head());
}

/// The pixels of a stretch of `width` x `height` whole cells of the current window.
display::PixelArea PixelsOf(Cell corner, int width, int height);

/// A length in hundredths of an inch, in cells of this many pixels.
int HundredthsToCells(int hundredths, int cellSize);

/// Fills the current panel's rectangle with its background colour.
void ErasePanelArea();

/// `color` itself; for 0 the current panel's colour, or else the window's.
ColorNumber ResolveItemColor(ColorNumber color);

/// `color` itself; for 0 the current panel's focus colour. Always 0 on a panel that wants none.
ColorNumber GetFocusColor(ColorNumber color);

/// Draws a line static: a whole line for the straight box-drawing characters of code page 437, and one
/// cell for any other.
void DrawLineCells(display::CellArea area, std::uint8_t character, ColorNumber color, bool in3D);

}  // namespace runtime
