// "$spl3win", the splitter under the toolbar: dragging it makes the toolbar taller or shorter.
#pragma once

#include <cstdint>

#include "runtime/core/records/window.h"

namespace editor {

/// Opens the splitter across the design area, under the toolbar's rows.
void OpenToolbarSplitter(std::int16_t row, std::int16_t width);

/// The splitter's handler in the event loop: waits on it, and resizes the toolbar to where it is dropped.
void ToolbarSplitterEvents();

/// The line under the toolbar can also be dragged from the design surface, or from the toolbar when it is
/// edited: the other of the two windows, for the one that holds the mouse. Nothing when there is no toolbar.
runtime::Window ToolbarLineNeighbour(runtime::Window pane);

/// After a click on the surface: when the click let go of the line under the toolbar, the toolbar takes
/// the rows above the line, and the answer is true.
bool TakeToolbarLineDrop();

}  // namespace editor
