/*
 * Moves the window's scroll origin, either by a scroll action or to bring the cell of the caret
 * into view. The origin, the shown size and the virtual size live in the window's state, counted
 * in cells; `Axis` is a copy of them for one direction, so it goes stale once the state changes.
 * An action is limited to the existing range, whereas automatic scrolling may enlarge the virtual
 * size. The caret takes part in that calculation, since it may need more columns than its cell
 * alone.
 */
#include "runtime/core/view/scrolling.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

using display::ScrollBar;

constexpr int kFullPercent = 100;

/// In pixels: how far the cursor is kept from the edge after a scroll, in a window that is large enough.
constexpr int kMargin = 32;
constexpr int kSmallestWindowWithMargin = 96;

/// A window in one direction, in cells.
struct Axis {
    int first;
    int shown;
    int total;
    int cellSize;

    // The largest origin that still fills the window; 0 when everything fits.
    int range() const { return std::max(total - shown, 0); }
    bool shows(int place) const { return place >= first && place < first + shown; }

    /// The origin at which `place` is in view.
    int firstToShow(int place) const {
        // Cells of 8 pixels give a margin of 4 once 12 are shown. With 80 shown from 0, place 100
        // gives 100 - 80 + 4 + 1 = 25, so 25 to 104 come into view. Going back to place 10 gives
        // 6.
        const int margin = shown < kSmallestWindowWithMargin / cellSize ? 0 : kMargin / cellSize;
        if (shows(place)) return first;
        return place < first ? std::max(place - margin, 0) : place - shown + margin + 1;
    }
};

Axis RowsOf(Window window) {
    const WindowState& state = window.state();
    return {state.firstShownRow, state.height, state.virtualHeight, window.cellHeight()};
}

Axis ColumnsOf(Window window) {
    const WindowState& state = window.state();
    return {state.firstShownColumn, state.width, state.virtualWidth, window.cellWidth()};
}

void SetScrollOrigin(Window window, Cell origin) {
    window.state().firstShownRow = origin.row;
    window.state().firstShownColumn = origin.column;
}

void ShowPosition(Window window, ScrollBar bar) {
    const Axis axis = bar == ScrollBar::Vertical ? RowsOf(window) : ColumnsOf(window);
    // Scroll bars count in percent of the range, not in cells.
    display::SetScrollPosition(window, bar, ScaleNumber(axis.first, kFullPercent, axis.range()));
}

/// Moves the origin, and with it the contents and the scroll bars. False when it is there already.
bool ScrollTo(Window window, Cell origin) {
    const Cell before = ScrollOriginOf(window);
    if (origin == before) return false;
    SetScrollOrigin(window, origin);
    // The state already holds the new origin, so the old one is passed along.
    display::ScrollWindowContents(window, before.row, before.column);
    if (origin.row != before.row) ShowPosition(window, ScrollBar::Vertical);
    if (origin.column != before.column) ShowPosition(window, ScrollBar::Horizontal);
    return true;
}

Cell OriginAfter(ActionCode action, int percent, Axis rows, Axis columns) {
    // A step covers about one default cell in pixels, so small cells move several at a time. The
    // division can give 0 for large ones, hence the minimum of 1.
    const int rowStep = std::max(kDefaultCellHeight / rows.cellSize, 1);
    const int columnStep = std::max(kDefaultCellWidth / columns.cellSize, 1);
    const Cell origin{rows.first, columns.first};
    switch (action) {
        case ActionCode::Left: return origin - Cell{0, columnStep};
        case ActionCode::Right: return origin + Cell{0, columnStep};
        case ActionCode::Up: return origin - Cell{rowStep, 0};
        case ActionCode::Down: return origin + Cell{rowStep, 0};
        case ActionCode::PageLeft: return origin - Cell{0, columns.shown};
        case ActionCode::PageRight: return origin + Cell{0, columns.shown};
        case ActionCode::PageUp: return origin - Cell{rows.shown, 0};
        case ActionCode::PageDown: return origin + Cell{rows.shown, 0};
        case ActionCode::VerticalThumb:
            // The percentage is taken of the range, not of the total: 25 percent of a range of 40
            // is row 10. The result for any action may lie outside the range, and the caller
            // clamps it.
            return {ScaleNumber(rows.range(), percent, kFullPercent), origin.column};
        case ActionCode::HorizontalThumb:
            return {origin.row, ScaleNumber(columns.range(), percent, kFullPercent)};
        default: return origin;
    }
}

/// Places the caret of the runtime's own drawing at one cell.
class Caret {
public:
    Caret(Cell cell, CaretPlace place) : cell_(cell), place_(place), field_(CurrentField()) {}

    bool fits() const { return fits_; }

    /// Answers by how many columns the window must scroll beyond `columns` for the caret to be seen.
    int placeWithin(Axis columns) {
        // Starts with the part of the field that is in view and widens it a column at a time until
        // the caret fits or the field ends. With 10 of 30 columns in view and a caret that needs
        // 12, the answer is 2.
        width_ = std::min((columns.first + columns.shown - cell_.column) * kTenths, place_.fieldWidth);
        int further = 0;
        for (place(); !fits_ && width_ < place_.fieldWidth; place()) {
            width_ += kTenths;
            ++further;
        }
        return further;
    }

    void place() {
        // Any other control leaves `fits_` true, which also ends the loop in `placeWithin` at
        // once.
        if (field_ && !field_.is(ControlType::Drawn, ControlType::Image)) return;
        fits_ = display::PlaceFieldCaret({cell_.row, cell_.column, width_, 0}, place_.text,
                                         place_.shape.value_or(ChosenCursorShape(field_)));
    }

private:
    Cell cell_;
    CaretPlace place_;
    Field field_;
    int width_ = 0;
    bool fits_ = true;
};

Cell OriginThatShows(Window window, Cell cell, Caret& caret) {
    Axis rows = RowsOf(window);
    Axis columns = ColumnsOf(window);
    // Where everything fits, an origin left from earlier scrolling is dropped.
    if (rows.range() == 0) rows.first = 0;
    if (columns.range() == 0) columns.first = 0;
    // Must be settled before `placeWithin`, which measures the visible width from this origin.
    columns.first = columns.firstToShow(cell.column);
    return {rows.firstToShow(cell.row), columns.first + caret.placeWithin(columns)};
}

/// Widens the virtual size to take in what `origin` shows. True when that calls for a new scroll bar.
bool GrowVirtualSize(Window window, Cell origin) {
    const Axis rows = RowsOf(window);
    const Axis columns = ColumnsOf(window);
    // With 25 rows shown of 30, origin 8 lies beyond the range of 5, and the height becomes 33.
    if (origin.row > rows.range()) window.state().virtualHeight = origin.row + rows.shown;
    if (origin.column > columns.range()) window.state().virtualWidth = origin.column + columns.shown;
    // `rows` and `columns` still hold the sizes from before the growth: a range of 0 means that
    // there was no bar yet.
    return (origin.row > 0 && rows.range() == 0) || (origin.column > 0 && columns.range() == 0);
}

}  // namespace

void ScrollPanelWindow(ActionCode action, int percent) {
    const Window window = CurrentWindow();
    const Axis rows = RowsOf(window);
    const Axis columns = ColumnsOf(window);
    const Cell wanted = OriginAfter(action, percent, rows, columns);
    ScrollTo(window,
             {std::clamp(wanted.row, 0, rows.range()), std::clamp(wanted.column, 0, columns.range())});

    // A thumb stays where the user has put it, even between two cells.
    if (action == ActionCode::VerticalThumb) display::SetScrollPosition(window, ScrollBar::Vertical, percent);
    if (action == ActionCode::HorizontalThumb)
        display::SetScrollPosition(window, ScrollBar::Horizontal, percent);
}

Cell FirstShownCellOf(Panel panel) {
    const Cell cell = ScrollOriginOf(panel.owner()) - OriginOf(panel);
    // A panel that begins within the view gives a negative distance, and its own first cell is the
    // answer.
    return {std::max(cell.row, 0), std::max(cell.column, 0)};
}

CursorShape ChosenCursorShape(Field field) {
    if (BoundControl().cursorShape != CursorShape::Default) return BoundControl().cursorShape;
    if (field.is(ControlType::Image)) return CursorShape::None;
    const CursorShape own = field.attributes().cursorShape;
    return own != CursorShape::Default ? own : CurrentPanel().properties().cursorShape;
}

AutoScrollResult AutoScrollPanel(Cell cell, CaretPlace place) {
    const Window window = CurrentWindow();
    // There is nothing to scroll in a window without room. The result then says that the caret
    // fits, though it has not been placed.
    if (window.state().width < 1 || window.state().height < 1 || Conversation().scrolledAway) return {};

    Caret caret(cell, place);
    Cell origin = OriginThatShows(window, cell, caret);
    // A tab page is not scrolled. The caret has been placed already, while the origin was worked
    // out.
    if (origin == ScrollOriginOf(window) || window.definition().style == WindowStyle::TabPage) {
        return {.caretFits = caret.fits()};
    }
    if (GrowVirtualSize(window, origin)) {
        // The new scroll bar takes room from the cells.
        display::SizePanelWindow(window);
        // Fewer cells are shown now, so the earlier origin may no longer bring the caret into
        // view, and the virtual size has to follow the new one.
        origin = OriginThatShows(window, cell, caret);
        GrowVirtualSize(window, origin);
    }
    const bool scrolled = ScrollTo(window, origin);
    // The earlier placing was done under the old origin, so it is repeated after the scroll with
    // the width found then.
    caret.place();
    return {caret.fits(), scrolled};
}

Field FirstVisibleField() {
    const auto qualifies = [](Field field) {
        // The field's first cell decides. One that begins outside the view does not count, even if
        // part of it is shown.
        const Cell cell = WindowCellOf(field);
        return CanTakeFocus(field) && RowsOf(CurrentWindow()).shows(cell.row) &&
               ColumnsOf(CurrentWindow()).shows(cell.column);
    };
    if (CurrentField() && qualifies(CurrentField())) return CurrentField();
    return FindField(CurrentPanel(), qualifies);
}

}  // namespace runtime
