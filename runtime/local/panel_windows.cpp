/*
 * Lets windows exist as records alone: creation succeeds without a system window, and display
 * updates do nothing.
 */
#include "runtime/core/seams/display/panel_windows.h"

#include "runtime/core/store/windows/window_list.h"

namespace runtime::display {

bool CreatePanelWindow(Window) {
    return true;
}

void DestroyRuntimeWindow(Window window) {
    UnlinkDescendants(window);
}

// Scales in place, so it must run once per size: 80 columns of width 8 become 640, and a second
// call would give 5120.
void WindowSizeToPixels(WindowState& window, WindowDefinition&) {
    window.width *= window.cellWidth;
    window.height *= window.cellHeight;
}

void SizePanelWindow(Window) {}
void UpdateWindowCaption(Window) {}
void ShowWindowByMode(Window, ShowMode) {}
void ActivateWindow(Window) {}
void RefreshWindowDisplay(Window) {}
void UpdatePanelWindow(Window) {}
void ScrollWindowContents(Window, int, int) {}
void SetScrollPosition(Window, ScrollBar, int) {}

}  // namespace runtime::display
