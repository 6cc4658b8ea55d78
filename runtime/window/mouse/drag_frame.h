// Picking an item of a panel with a double click and moving or resizing its inverted frame with the mouse,
// while the conversation holds the mouse for that. Points are in the client pixels of the current window.
#pragma once

#include <windows.h>

namespace runtime::display {

/// A release of the left button: `doubleClick` picks the item under the mouse, a plain one drops the
/// picked item and ends the conversation with its new place.
void NoteItemDragRelease(bool doubleClick);

/// A press of the left button, which may grab the frame.
void BeginFrameDrag(POINT point);

/// A move of the mouse.
void TrackFrameDrag(POINT point, bool buttonDown);

/// Draws the frame again after its window has been painted in `context`.
void RedrawDragFrame(HWND window, HDC context);

/// Around a scroll of the current window: hides the frame before, and moves it with the contents after.
void ShiftDragFrame(bool beforeScroll);

}  // namespace runtime::display
