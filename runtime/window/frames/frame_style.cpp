/*
 * Derives a window's frame, edge and corner from its record, without asking the system window.
 * WindowFrameStyle is the base: the default edge and the scroll bar test build on its answer, so a
 * change there shifts both. CornerOf and StoreCorner convert between the record's columns and rows
 * and screen pixels, and must use the same unit to undo each other.
 */
#include "runtime/window/frames/frame_style.h"

#include "runtime/window/drawing/look.h"

namespace runtime::display {
namespace {

// Column 10 and row 5 thus stand for the point (20, 20) before scaling.
constexpr SIZE kPositionUnit{2, 4};

SIZE PositionUnitOf(Window window) {
    return window.definition().options.has(WindowOption::PositionInPixels) ? SIZE{1, 1} : kPositionUnit;
}

}  // namespace

DWORD WindowFrameStyle(Window window) {
    switch (window.definition().style) {
        // This frame follows the contents: a menu brings the full frame, a caption alone the
        // caption frame, and neither of them a plain border. The flags must therefore be set
        // before the window is created.
        case WindowStyle::Default:
            if (window.state().hasMenu != 0) return WS_OVERLAPPEDWINDOW;
            return window.state().hasCaption != 0 ? kCaptionFrame : WS_BORDER;
        case WindowStyle::Popup:
        case WindowStyle::TabPage: return WS_BORDER;
        case WindowStyle::Dialog:
        case WindowStyle::UnownedDialog:
        case WindowStyle::ToolWindow: return kCaptionFrame;
        case WindowStyle::NoBorder:
        case WindowStyle::SunkenBorder:
        case WindowStyle::RaisedBorder:
        case WindowStyle::VerticalSplitter:
        case WindowStyle::HorizontalSplitter: return 0;
        default: return WS_OVERLAPPEDWINDOW;
    }
}

DWORD WindowEdgeStyle(Window window) {
    switch (window.definition().style) {
        case WindowStyle::ToolWindow: return WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
        case WindowStyle::SunkenBorder: return WS_EX_CLIENTEDGE;
        case WindowStyle::RaisedBorder: return WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
        default: return WindowFrameStyle(window) == kCaptionFrame ? WS_EX_DLGMODALFRAME : 0;
    }
}

bool MayHaveScrollBars(Window window) {
    const DWORD frame = WindowFrameStyle(window);
    // Sunken and raised windows have frame 0 as well, but fail on their edge. Full frames,
    // borderless windows and splitter panes remain.
    return window.definition().scrolling != WindowScrolling::None && WindowEdgeStyle(window) == 0 &&
           (frame == WS_OVERLAPPEDWINDOW || frame == 0);
}

bool IsSplitterPane(Window window) {
    const WindowStyle style = window.definition().style;
    return style == WindowStyle::VerticalSplitter || style == WindowStyle::HorizontalSplitter;
}

POINT CornerOf(Window window) {
    const SIZE unit = PositionUnitOf(window);
    return {ScaleToScreenX(window.state().column * unit.cx), ScaleToScreenY(window.state().row * unit.cy)};
}

void StoreCorner(Window window, POINT corner) {
    const SIZE unit = PositionUnitOf(window);
    window.state().column = ScaleToDesignX(corner.x) / unit.cx;
    window.state().row = ScaleToDesignY(corner.y) / unit.cy;
    if (!IsScaledToScreen()) return;

    // Rounding down both ways would make a window creep towards the top left.
    const POINT stored = CornerOf(window);
    // At a scale of 1.5, x = 100 becomes 66 in design pixels and column 33, which reads back as
    // 99. The column is therefore raised to 34, which reads back as 102.
    if (stored.x < corner.x) ++window.state().column;
    if (stored.y < corner.y) ++window.state().row;
}

}  // namespace runtime::display
