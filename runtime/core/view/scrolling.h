// Scrolling the current window over a panel that is larger.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/converse/action.h"
#include "runtime/core/records/cell.h"
#include "runtime/core/records/field.h"
#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// Scrolls by a step or a page in the action's direction, or to `percent` for a thumb.
void ScrollPanelWindow(ActionCode action, int percent = 0);

/// The first cell that the window shows.
inline Cell ScrollOriginOf(Window window) {
    return {window.state().firstShownRow, window.state().firstShownColumn};
}

/// The same, counted from the origin of one of its panels.
Cell FirstShownCellOf(Panel panel);

/// What the conversation asks for, or else the field (which may be nothing), or else the current panel.
CursorShape ChosenCursorShape(Field field);

/// The caret's place in a field that the runtime draws.
struct CaretPlace {
    display::CaretText text;
    /// Of the field, in tenths of a cell.
    int fieldWidth = 0;
    /// Nothing for the current field's `ChosenCursorShape`.
    std::optional<CursorShape> shape;
};

struct AutoScrollResult {
    /// False when the caret lies beyond the field's right edge.
    bool caretFits = true;
    bool scrolled = false;
};

/// Brings a cell of the window into view. Unless the current field is a control, which has a caret of its
/// own, it also places the caret and scrolls until that is seen.
AutoScrollResult AutoScrollPanel(Cell cell, CaretPlace place = {});

/// The current field if it can take the focus and lies in view; else the first one that does, or nothing.
Field FirstVisibleField();

}  // namespace runtime
