// The text caret of the fields that the runtime draws itself. It exists while a panel window has the focus.
#pragma once

#include <windows.h>

namespace runtime::display {

/// Where the caret belongs from now on, in the window's client pixels. One that exists moves there.
void MoveCaret(HWND window, POINT position, SIZE size);

/// No caret is shown at the next gain of the focus. With `hide`, the present one goes out of sight too.
void UnplaceCaret(bool hide);

/// The same, hiding it, only if the caret's place is in the window.
void UnplaceCaretIn(HWND window);

/// These bracket drawing and scrolling, and nest. They do nothing unless the caret is shown.
void HideCaretForDrawing();
void ShowCaretAfterDrawing();

/// For a window that has gained the focus: makes the caret, and shows it if it has a place there.
void CreateFieldCaret(HWND window);
void DestroyFieldCaret();

/// Destroys the caret if it is shown in this window. It then waits to be made again.
void SuspendCaret(HWND window);
bool IsCaretSuspended();

}  // namespace runtime::display
