// The layout grid, which lets a template lay a panel's fields and statics out as a table: the distinct
// columns and rows at which items start, and for each item in reading order the cell that it takes.
#pragma once

#include <vector>

#include "generator/template/model.h"

namespace generator {

struct GridCell {
    int rowIndex = 0;
    int rowSpan = 0;
    int columnIndex = 0;
    int columnSpan = 0;
    /// In pixels.
    int rowHeight = 0;
    /// 1 + the column index of the leftmost cell in the item's row.
    int firstColumn = 0;
    /// Empty grid columns between the item and the cell before it in its row.
    int emptyColumnsBefore = 0;
};

class LayoutGrid {
public:
    static constexpr std::size_t kMostColumns = 100;
    static constexpr std::size_t kMostRows = 104;
    static constexpr std::size_t kMostCells = 500;

    /// False when the items start at more columns or rows than the grid holds.
    [[nodiscard]] bool build(const std::vector<LoopItem>& items);
    bool isBuilt() const { return built_; }

    /// Begins the cells of a loop.
    void clearCells() { cells_.clear(); }

    /// Places the item, given the one that follows it, if any. False when the loop has too many cells.
    [[nodiscard]] bool place(const LoopItem& item, const LoopItem* next, int cellHeight, GridCell& cell);

    /// Of grid column n, from 1; for 0 the left margin; -1 past the last column.
    int columnWidth(int n, int cellWidth) const;

private:
    bool built_ = false;
    std::vector<int> columns_;
    std::vector<int> rows_;
    std::vector<GridCell> cells_;
};

/// The item's height in pixels.
int PixelHeight(const LoopItem& item, int cellHeight);

}  // namespace generator
