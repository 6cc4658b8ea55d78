#pragma once

#include <windows.h>

namespace runtime::display {

/// The procedure of splitter panes. Dragging one moves only an outline: the program is told of a click
/// where the pane's top left corner was dropped, and lays out its windows itself.
LRESULT CALLBACK SplitterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace runtime::display
