// Every object of the edited panel rescaled from one cell size to another, so that it keeps its place and
// size in pixels when the panel's cells change.
#pragma once

#include <cstdint>

namespace editor {

struct PixelCell {
    std::int16_t width;
    std::int16_t height;
};

/// The work window must show the edited panel. Sizes of 0 (one line) stay 0.
void RescalePanelObjects(PixelCell from, PixelCell to);

}  // namespace editor
