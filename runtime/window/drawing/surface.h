// What is drawn on, and how its cells turn into pixels. That is the current window, or the device that a
// panel is being painted onto; drawing code need not know which.
#pragma once

#include <windows.h>

#include "common/gdi_handles.h"
#include "runtime/core/seams/display/drawing.h"

namespace runtime::display {

/// These two round down.
int ColumnsToPixels(int columns);
int RowsToPixels(int rows);

/// These two round towards zero.
int TenthColumnsToPixels(int tenths);
int TenthRowsToPixels(int tenths);

/// The top left corner of a cell of the current window, as that is scrolled now.
POINT PixelsOfCell(int row, int column);

/// Likewise a whole area. A height of 0 stays 0.
RECT PixelsOfArea(CellArea area);

/// The context to draw on, with the caret hidden, for as long as this lives. Null when the current window
/// has no system window. Whoever selects something into it selects it out again.
class Canvas {
public:
    Canvas();

    operator HDC() const { return context_; }

private:
    HeldWindowDC held_;
    HDC context_;
};

/// The context on which fonts and colours are tried out: the screen's, or the one that came with a device.
class ReferenceDC {
public:
    ReferenceDC();

    operator HDC() const { return context_; }

private:
    common::WindowDC screen_;
    HDC context_;
};

/// While this lives, all drawing in `window` goes to `context`, such as that of a paint message.
class LentDC {
public:
    /// Whether a paint message of the window is being answered with a lent context.
    static bool isLentFor(HWND window);

    LentDC(HWND window, HDC context);
    LentDC(const LentDC&) = delete;
    LentDC& operator=(const LentDC&) = delete;
    ~LentDC();
};

}  // namespace runtime::display
