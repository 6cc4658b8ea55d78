// The editor's design surface, the window in which it shows the panel being designed, as its user finds it
// and saves what is on it.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/require.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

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

/// Saves a panel that has no name yet, giving it NAME in the dialog that asks for one.
inline void SaveNewPanel(support::User& user, const std::string& name) {
    user.press({VK_CONTROL, 'S'});
    support::Require(support::WaitUntil([] { return support::WindowTitled("Panel name") != nullptr; }),
                     "see the panel name dialog");
    user.type(name + "\r");
}

}  // namespace editor
