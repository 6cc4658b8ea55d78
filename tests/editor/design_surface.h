// Finding the editor's design surface, the window in which it shows the panel being designed.
#pragma once

#include <windows.h>

#include "tests/support/user.h"

namespace editor {

/// The design surface in the editor's main window. It keeps the caption that it was opened with, whatever
/// panel it shows.
inline HWND DesignSurfaceIn(HWND main) {
    HWND found = nullptr;
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            if (support::TextOf(child) != "No name") return TRUE;
            *reinterpret_cast<HWND*>(context) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace editor
