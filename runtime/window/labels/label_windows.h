// The small windows that windowed images are shown in: they paint their image, behave like buttons, and show
// the field's message as a hint when the mouse rests on them.
#pragma once

#include <windows.h>

#include "runtime/core/records/field.h"

namespace runtime::display {

LRESULT CALLBACK LabelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// A child of the current window at `place`, with the field's control id, stored as its control.
HWND CreateLabelWindow(Field field, const RECT& place);

/// While true, images are drawn into the client area of their own window, at its top left.
bool IsLabelDrawing();

/// Whether the label holds the mouse, as it does while it is pressed or a hint waits.
bool LabelHoldsMouse(Field field);

/// Draws an image button that the mouse holds down as released, as if the mouse had left it, so that what
/// comes between the press and its release (a message box) leaves no button looking pressed.
void LetGoOfPressedLabel();

/// Ends the hint that is shown or waited for. `releaseMouse` also gives the mouse back.
void EndHint(bool releaseMouse);

/// Ends the hint as `EndHint(true)` does, and lets the label rest again, since the mouse that it held no
/// longer tells it when it is left.
void EndHintAndRest();

/// Option "?HIN": how long the mouse rests before the hint shows, in milliseconds.
int GetHintDelay();

/// Deletes the brush of the hints.
void ReleaseHintBrush();

}  // namespace runtime::display
