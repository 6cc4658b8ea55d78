// What decides the look and the size of a window's cells: 3-D effects, stock fonts and the design screen.
// `WindowSizeToPixels` is defined here too.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

enum class ThreeDLook { Flat, Unavailable, Full };

/// That of the current window.
ThreeDLook GetThreeDLook();

inline bool HasFull3DLook() {
    return GetThreeDLook() == ThreeDLook::Full;
}

/// Whether options "?OWD" and "?OHT" name a design screen of another size than the real one. Never in the
/// editor or on a device.
bool IsScaledToScreen();

/// From pixels of the design screen to those of the real one. Without that scaling they change nothing.
int ScaleToScreenX(int pixels);
int ScaleToScreenY(int pixels);

/// For a font of the screen, which is scaled even if it is first made while a device is painted.
bool HasDesignScreen();
SIZE ScaleFontCell(SIZE cell);

/// From pixels of the real screen to those of the design screen.
int ScaleToDesignX(int pixels);
int ScaleToDesignY(int pixels);

/// Cells are measured this many at a time, so that one may be a fraction of pixels.
inline constexpr int kColumnsPerMeasure = 8;
inline constexpr int kRowsPerMeasure = 16;

/// A window's `pixelsPer8Columns` and `pixelsPer16Rows`.
struct CellMetrics {
    int pixelsPer8Columns;
    int pixelsPer16Rows;
};

/// What those are to be: the window's cell size, as the design screen scales it, or that of a stock font.
CellMetrics GetCellMetrics(const WindowState& window, const WindowDefinition& definition);

/// Stores them in the window's record.
void UpdateCellMetrics(Window window);

}  // namespace runtime::display
