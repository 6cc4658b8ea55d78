// Giving a system window the size and the place that its record asks for.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// The first `SizePanelWindow`, which also makes room for the status bar and keeps the frame on the screen.
void PlaceNewWindow(Window window);

/// True for the moment in which the scroll bars have been changed for a size that is yet to come.
bool IsBeingPlaced();

/// 0 for a window without one.
int StatusBarHeightOf(HWND window);

/// How many of the window's cells fit into so many pixels.
SIZE WholeCellsIn(Window window, SIZE pixels);
/// The same, counting those that are cut off.
SIZE CellsCovering(Window window, SIZE pixels);

SIZE ClientSizeOf(HWND window);

/// Sets the least size, and keeps a child within its parent. False when neither applies.
bool OnGetMinMaxInfo(HWND window, MINMAXINFO& limits);

}  // namespace runtime::display
