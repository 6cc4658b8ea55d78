// The window that shows the edited panel, brought to the panel's new cells so that it stays the same size
// on the screen.
#pragma once

#include "editor/calls/blocks.h"
#include "editor/objects/cell_scale.h"

namespace editor {

/// Stores the work window's record with its size and virtual size scaled by the ratio and its cells the
/// new ones, and displays the panel in it again. Meanwhile the panel waits in the hidden scratch window,
/// so that the window is emptied and filled anew; should the panel not fit there, the window is stored
/// with the panel in it. The toolbar's window keeps its size and its cells of one pixel. The work window
/// is current afterwards.
void ResizeWorkWindow(WindowBlock window, const CellRatio& ratio);

/// After a property row changed the panel's cells: the work window takes the panel's colour, 3-D look,
/// unit of the virtual size, cell units and divisions, is resized to the new cells, takes the panel's total
/// size as its virtual size when it has one, and is sized anew on the screen from its cells. Then the frame
/// of the design area is stored once a column wider and once as it was, so that the windows inside it are
/// laid out again. The toolbar's window is only displayed again.
void FitWorkWindowToCells(const PanelBlock& panel);

}  // namespace editor
