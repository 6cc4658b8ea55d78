/*
 * Turns the places where items start into a table grid, then works out the cell that each item
 * takes in it. `build` must come first, as `place` and `columnWidth` read its ascending edges.
 * `place` also compares an item with the cells already placed, so items go in reading order, after
 * `clearCells` for a new loop.
 */
#include "generator/template/layout_grid.h"

#include <algorithm>
#include <iterator>

namespace generator {
namespace {

constexpr int kNoNextItem = 9999;

std::vector<int> DistinctAscending(std::vector<int> values) {
    std::ranges::sort(values);
    const auto [first, last] = std::ranges::unique(values);
    values.erase(first, last);
    return values;
}

// Needs an ascending list that holds the value; for a missing one it gives the place where it
// would go.
int IndexOf(const std::vector<int>& list, int value) {
    return static_cast<int>(std::distance(list.begin(), std::ranges::lower_bound(list, value)));
}

int CeilingTenths(int tenths) {
    return (tenths + 9) / 10;
}

}  // namespace

int PixelHeight(const LoopItem& item, int cellHeight) {
    // A fixed height wins over the item's own, which is in tenths of a cell: 15 with 16-pixel
    // cells gives 24.
    if (item.fixedHeight != 0) return item.fixedHeight;
    if (item.height == 0) return item.heightWhenUnsized;
    return cellHeight * item.height / 10;
}

bool LayoutGrid::build(const std::vector<LoopItem>& items) {
    std::vector<int> columns;
    std::vector<int> rows;
    int right = 0;
    int bottom = 0;
    for (const LoopItem& item : items) {
        columns.push_back(item.column);
        rows.push_back(item.row);
        right = std::max(right, item.column * 10 + item.width);
        bottom = std::max(bottom, item.row * 10 + item.height);
    }
    columns_ = DistinctAscending(std::move(columns));
    rows_ = DistinctAscending(std::move(rows));
    // The closing edge, rounded up to a whole cell, gives the last column its width: column 5 with
    // width 25 ends at 75 tenths, so at 8.
    columns_.push_back(CeilingTenths(right));
    rows_.push_back(CeilingTenths(bottom));
    built_ = true;
    return columns_.size() <= kMostColumns && rows_.size() <= kMostRows;
}

bool LayoutGrid::place(const LoopItem& item, const LoopItem* next, int cellHeight, GridCell& cell) {
    if (cells_.size() == kMostCells) return false;
    const int widthInCells = item.width / 10;
    const int height = PixelHeight(item, cellHeight);
    const int nextRow = next ? next->row : kNoNextItem;
    const int nextColumn = next ? next->column : kNoNextItem;

    const int c = IndexOf(columns_, item.column);
    const int r = IndexOf(rows_, item.row);
    const int gridRowAfter = r + 1 < static_cast<int>(rows_.size()) ? rows_[r + 1] : item.row;
    cell = {.rowIndex = r, .columnIndex = c, .rowHeight = (gridRowAfter - item.row) * cellHeight};

    // An item stretches to the next one in its row unless it is the row's last or is taller than
    // its grid row; then its own width decides.
    const bool endsOwnColumn = nextRow > item.row || cell.rowHeight < height;
    const int endColumn = endsOwnColumn ? item.column + widthInCells : nextColumn;
    for (std::size_t k = c; k < columns_.size() && columns_[k] < endColumn; ++k) ++cell.columnSpan;

    if (height <= cell.rowHeight) {
        cell.rowSpan = 1;
    } else {
        // With rows 2, 3 and 5, 16-pixel cells and a height of 40, the item at row 2 spans two
        // rows.
        for (std::size_t k = r; k < rows_.size() && (rows_[k] - item.row) * cellHeight < height; ++k)
            ++cell.rowSpan;
    }

    cell.firstColumn = c + 1;
    int farthestEnd = -1;
    for (const GridCell& placed : cells_) {
        const bool coversRow = placed.rowIndex <= r && r <= placed.rowIndex + placed.rowSpan - 1;
        if (!coversRow) continue;
        if (placed.columnIndex < c) {
            cell.firstColumn = std::min(cell.firstColumn, placed.columnIndex + 1);
            farthestEnd = std::max(farthestEnd, placed.columnIndex + placed.columnSpan);
        } else if (placed.columnIndex > c && placed.columnIndex < c + cell.columnSpan &&
                   placed.rowIndex < r) {
            // A cell reaching down from an earlier row cuts the span short, so that the two don't
            // overlap.
            cell.columnSpan = placed.columnIndex - c;
        }
    }
    cell.emptyColumnsBefore = farthestEnd < 0 ? 0 : c - farthestEnd;
    cells_.push_back(cell);
    return true;
}

int LayoutGrid::columnWidth(int n, int cellWidth) const {
    if (columns_.empty()) return -1;
    if (n == 0) return columns_.front() * cellWidth;
    if (n < 0 || n >= static_cast<int>(columns_.size())) return -1;
    // Column n lies between edges n - 1 and n.
    return (columns_[n] - columns_[n - 1]) * cellWidth;
}

}  // namespace generator
