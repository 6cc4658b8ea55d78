#include "runtime/core/seams/display/panel_windows.h"

namespace runtime::display {

bool CreatePanelWindow(Window) {
    return true;
}

void DestroyRuntimeWindow(Window) {}
void SizePanelWindow(Window) {}
void WindowSizeToPixels(WindowState&, const WindowDefinition&) {}
void UpdateWindowCaption(Window) {}
void ShowWindowByMode(Window, ShowMode) {}
void SelectWindowHandle(Window) {}
void ActivateWindow(Window) {}
void RefreshWindowDisplay(Window) {}
void UpdatePanelWindow(Window) {}
void ScrollWindowContents(Window, int, int) {}
void SetScrollPosition(Window, ScrollBar, int) {}

}  // namespace runtime::display
