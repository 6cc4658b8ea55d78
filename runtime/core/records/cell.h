#pragma once

namespace runtime {

/// A character cell. Whoever takes one says whether it counts from the window's origin or the panel's.
struct Cell {
    int row = 0;
    int column = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.column + b.column}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.row - b.row, a.column - b.column}; }
    friend constexpr bool operator==(Cell, Cell) = default;
};

/// The cell of any record part that has a row and a column.
template <typename Placed>
constexpr Cell CellOf(const Placed& placed) {
    return {placed.row, placed.column};
}

}  // namespace runtime
