// The frames that show the focus invert what lies under them, so they must follow the window's messages.
#pragma once

#include <windows.h>

namespace runtime::display {

enum class FocusEvent { Lost, Regained, Repainted };

/// Removes the frame around an image or draws it again. After `Repainted`, which is reported while the
/// paint's context is still lent, also the one around a control. Only the current window's events count.
void FocusFrameEvent(HWND window, FocusEvent event);

/// The frame around a control is hidden while the application is not the active one.
void OnApplicationActivated(bool active);

}  // namespace runtime::display
