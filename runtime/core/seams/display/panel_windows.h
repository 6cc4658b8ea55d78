// The display: the system window behind each window record.
#pragma once

#include "runtime/core/records/window.h"

namespace runtime::display {

/// Stores the new handle in the record. False when the system refuses.
[[nodiscard]] bool CreatePanelWindow(Window window);

/// Destroys the system window, and with it the windows and records of all its descendants. The window's
/// own record may be left for the caller to unlink.
void DestroyRuntimeWindow(Window window);

/// Brings the system window to the size and position of its record.
void SizePanelWindow(Window window);

/// Turns the width and height of a window that is not open yet from cells into pixels.
void WindowSizeToPixels(WindowState& window, WindowDefinition& definition);

void UpdateWindowCaption(Window window);
void ShowWindowByMode(Window window, ShowMode mode);

void ActivateWindow(Window window);

/// Shows the window and has its panels drawn, through `RedisplayWindow`.
void RefreshWindowDisplay(Window window);

/// Paints at once whatever waits to be painted.
void UpdatePanelWindow(Window window);

/// Scrolls what is shown from this origin to the one in the record.
void ScrollWindowContents(Window window, int oldFirstRow, int oldFirstColumn);

enum class ScrollBar { Vertical, Horizontal };

/// Sets one of the window's own scroll bars, from 0 to 100.
void SetScrollPosition(Window window, ScrollBar bar, int position);

}  // namespace runtime::display
