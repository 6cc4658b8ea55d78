// The editor's design surface, the window in which it shows the panel being designed, as its user finds it
// and saves what is on it, with the main menu that goes with it.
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

/// A command of the editor's main menu, chosen with the keyboard: the menu's letter, then the item's, in
/// small letters.
inline void ChooseMenu(support::User& user, char menu, char item) {
    user.press({VK_MENU, menu});
    user.type(std::string(1, item));
    // The item is chosen in the main window, which the menu makes active: it is carried out there.
    user.waitUntilIdle();
}

/// Saves a panel that has no name yet, giving it NAME in the dialog that asks for one.
inline void SaveNewPanel(support::User& user, const std::string& name) {
    user.press({VK_CONTROL, 'S'});
    support::Require(support::WaitUntil([] { return support::WindowTitled("Panel name") != nullptr; }),
                     "see the panel name dialog");
    user.type(name + "\r");
}

}  // namespace editor
