// The mouse capture that a conversation may ask for. Its mode and window are those of `Mouse()`.
// Points are in the client pixels of the window that comes with them.
#pragma once

#include <windows.h>

#include <optional>

#include "runtime/core/records/window.h"

namespace runtime::display {

enum class ButtonPhase { Press, Release, DoubleClick };

struct MouseSpot {
    HWND window;
    POINT point;
};

/// Lets go of a capture in mode `Held` until the mouse comes back, so that the system's menus can work.
void SuspendMouseCapture();

bool IsInCaptureArea(POINT point);

/// The window has been sized or moved: a capture that it holds takes in its client area as it is now.
void FollowCaptureWindow(Window window);

/// Where the left button counts while the capture is held. Nothing when it is released outside and the
/// conversation wants to hear of that.
std::optional<MouseSpot> RouteCapturedButton(MouseSpot spot, ButtonPhase phase);

/// Suspends and resumes the capture as the mouse leaves and returns. While the button is down the capture
/// stays, and the window scrolls towards the mouse.
void TrackCapturedMouse(MouseSpot spot, bool buttonDown);

}  // namespace runtime::display
