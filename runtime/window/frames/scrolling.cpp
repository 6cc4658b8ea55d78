// Scrolling what a window shows.
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/mouse/drag_frame.h"

namespace runtime::display {
namespace {

/// Wide siblings are column headings, and follow sideways; the others are row headings.
void ScrollAlong(Window sibling, Window leader, POINT shift) {
    const WindowState origin = leader.state();
    if (sibling.state().height < sibling.state().width) {
        sibling.state().firstShownColumn = origin.firstShownColumn * leader.cellWidth() / sibling.cellWidth();
        shift.y = 0;
    } else {
        sibling.state().firstShownRow = origin.firstShownRow * leader.cellHeight() / sibling.cellHeight();
        shift.x = 0;
    }
    ::ScrollWindow(HandleOf(sibling), shift.x, shift.y, nullptr, nullptr);
    UpdatePanelWindow(sibling);
}

void ScrollLinkedWindows(Window leader, POINT shift) {
    for (const Window other : OpenWindows()) {
        if (other != leader && other.parent() == leader.parent() &&
            other.definition().show == ShowMode::Normal) {
            ScrollAlong(other, leader, shift);
        }
    }
}

}  // namespace

void ScrollWindowContents(Window window, int oldFirstRow, int oldFirstColumn) {
    const HWND handle = HandleOf(window);
    if (handle == nullptr) return;
    const POINT shift{ColumnsToPixels(oldFirstColumn) - ColumnsToPixels(window.state().firstShownColumn),
                      RowsToPixels(oldFirstRow) - RowsToPixels(window.state().firstShownRow)};

    HideCaretForDrawing();
    ShiftDragFrame(true);
    ::ScrollWindow(handle, shift.x, shift.y, nullptr, nullptr);
    if (window.definition().options.has(WindowOption::LinkedScrolling)) ScrollLinkedWindows(window, shift);
    // The message line stays at the bottom.
    if (CurrentPanel().geometry().messageLength < 0) ::InvalidateRect(handle, nullptr, TRUE);
    UpdatePanelWindow(window);
    ShiftDragFrame(false);
    ShowCaretAfterDrawing();
}

}  // namespace runtime::display
