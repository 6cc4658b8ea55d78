// A program may have the runtime's first window embedded in a window of its own: the host.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// `WindowState::parentId` of a child of the foreign window whose handle is given in `menuHandle`.
inline constexpr WindowId kForeignParent = -1;
/// That of a top-level window which, for want of another owner, takes the process's foreground window.
inline constexpr WindowId kOwnedByForeground = -2;

/// Null when there is none.
HWND HostWindow();

bool IsChildOfHost(HWND window);

/// Whether the window lies in the host, and the program has asked to destroy such windows itself.
bool IsKeptByHost(HWND window);

void ForgetHostWindow();

/// The system window that owns, or is the parent of, that of `window`. For nothing, the first system
/// window of the list. Null when there is none.
HWND GetOwnerWindowHandle(Window window);

/// The foreground window if it belongs to this process, else null.
HWND GetOwnForegroundWindow();

}  // namespace runtime::display
