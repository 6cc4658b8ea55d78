// The size of the edited panel's cells in pixels, and its objects brought from one cell size to another so
// that they keep their place and size on the screen when the panel's cells change.
#pragma once

#include <cstdint>

#include "runtime/core/records/panel_header.h"

namespace editor {

/// A cell's width and height in pixels.
struct CellSize {
    std::int16_t width;
    std::int16_t height;

    friend bool operator==(const CellSize&, const CellSize&) = default;
};

/// The cell of the default font, which a cell width or height of 0 stands for.
inline constexpr CellSize kDefaultCell{8, 16};

/// The cell, with a width or height of 0 (or less) standing for the default font's.
CellSize CellOrDefault(CellSize cell);

/// One side of a stock font's cell divided as the runtime divides it: the default cell's side shifted
/// right by the division. A side that would be nothing stays whole.
std::int16_t DividedCellWidth(std::uint8_t division);
std::int16_t DividedCellHeight(std::uint8_t division);

/// The panel's cell size as its cell units and divisions give it: pixels keep the size given, a stock
/// font's cells are the default cell divided. A size of 0 is the default cell's.
CellSize CellSizeOf(const runtime::PanelGeometry& geometry, const runtime::PanelProperties& properties);

/// Numbers measured in one cell size brought to another: multiplied by the old side, divided by the new,
/// in whole numbers (so 0 stays 0). Both sizes are whole cells, never 0.
class CellRatio {
public:
    CellRatio(CellSize from, CellSize to) : from_(CellOrDefault(from)), to_(CellOrDefault(to)) {}

    [[nodiscard]] std::int16_t across(int value) const;
    [[nodiscard]] std::int16_t down(int value) const;
    [[nodiscard]] bool changes() const { return from_ != to_; }
    [[nodiscard]] CellSize to() const { return to_; }

private:
    CellSize from_;
    CellSize to_;
};

/// Every static, field, group and repeat group of the panel in the work window, its row and height by the
/// ratio down, its column and width by the ratio across. The statics stay in reading order, and so do the
/// fields (the runtime moves a field that comes to stand before another). A static that would begin in the
/// cell of one before it goes on along the row to the next free cell. An occurrence copy follows its
/// repeat group.
void RescaleObjects(const CellRatio& ratio);

}  // namespace editor
