// The line between a pane and its neighbour above or below, dragged from inside the pane while the pane
// holds the mouse. Which pane has a neighbour is the editor's to say: the toolbar over the design surface.
// Points are in the pane's client pixels.
#pragma once

#include <windows.h>

#include "runtime/core/records/current.h"

namespace runtime::display {

/// The rows of pixels, from the top of a pane's client area, over which its mouse capture reaches.
struct PaneSpan {
    int top;
    int height;
    /// The pane above or below that they take in, with the gap between them in which the line lies.
    HWND neighbour;
};

/// The pane's own rows, or with those of its neighbour and the gap. Forgets a drag that was under way.
PaneSpan ArmPaneSplitter(Window pane, int height);

/// The button has gone down: on the pane's edge row towards the neighbour, or in the gap between them,
/// the line is taken.
void BeginPaneSplitterDrag(int y);
bool IsPaneSplitterDragging();
/// The line follows the mouse, by steps of 4 pixels, as far as the span reaches.
void TrackPaneSplitter(int y);
/// The button has come up: the line is let go where it is, and the distance waits to be taken.
void EndPaneSplitterDrag();

struct PanePoint {
    int y;
    bool inNeighbour;
};

/// Where a button counts that was pressed or let go in the span: in the neighbour, at its own y; on the
/// pane's first row while the line is dragged.
PanePoint RoutePanePoint(int y, bool isMove);

}  // namespace runtime::display
