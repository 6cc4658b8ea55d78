// "$spl3win", the splitter under the toolbar: dragging it makes the toolbar taller or shorter.
#pragma once

#include <cstdint>

namespace editor {

/// Opens the splitter across the design area, under the toolbar's rows.
void OpenToolbarSplitter(std::int16_t row, std::int16_t width);

/// The splitter's handler in the event loop: waits on it, and resizes the toolbar to where it is dropped.
void ToolbarSplitterEvents();

}  // namespace editor
