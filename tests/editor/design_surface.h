// The editor's design surface, the window in which it shows the panel being designed, as its user finds it
// and saves what is on it, with the main menu that goes with it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"
#include "tests/support/require.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {

/// The middle of a cell of the design surface, on the screen, for a panel of a new panel's cells.
inline POINT SurfaceCellPoint(HWND surface, int row, int column) {
    return support::ScreenPoint(surface, column * kCellWidth + kCellWidth / 2,
                                row * kCellHeight + kCellHeight / 2);
}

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

/// The editor's main window, whatever file it names.
inline HWND EditorMainWindow() {
    HWND found = nullptr;
    ::EnumWindows(
        [](HWND window, LPARAM context) WINAPI -> BOOL {
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process != ::GetCurrentProcessId() || !support::TextOf(window).starts_with("PLD - "))
                return TRUE;
            *reinterpret_cast<HWND*>(context) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

/// A top-level window of the program's thread that is shown, other than `besides`: such as the one that a
/// command of the main window opens.
inline HWND OtherShownWindow(HWND besides) {
    struct Search {
        HWND besides;
        HWND found = nullptr;
    } search{besides};
    ::EnumThreadWindows(
        ::GetWindowThreadProcessId(besides, nullptr),
        [](HWND window, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            if (window == wanted.besides || !::IsWindowVisible(window)) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// The cell of the main window's panel at the top left of one of its tools, by the name it shows ("Text",
/// "Entry" ...), as column and row. The tools stand side by side in its first row, from its second column,
/// 16 columns each.
inline POINT ToolCell(std::string_view tool) {
    constexpr std::string_view kTools[] = {
        "Text",    "Entry", "Edit",   "Button", "Radio",   "Check", "Combo", "List",   "Image", "VScroll",
        "HScroll", "Group", "Repeat", "Menu",   "Toolbar", "Tabs",  "Font",  "Colour", "Delete"};
    constexpr int kRow = 1, kFirstColumn = 2, kToolWidth = 16;
    const auto* found = std::ranges::find(kTools, tool);
    support::Require(found != std::end(kTools), "know the tool " + std::string(tool));
    return {kFirstColumn + static_cast<int>(found - std::begin(kTools)) * kToolWidth, kRow};
}

/// The middle of one of the main window's tools, on the screen. The tools are pictures of the main window's
/// panel, of 2 by 4 pixels to a cell, not windows of their own.
inline POINT ToolPoint(std::string_view tool) {
    constexpr int kMainCellWidth = 2, kMainCellHeight = 4, kHalfWidth = 8, kHalfHeight = 3;
    const POINT cell = ToolCell(tool);
    const HWND main = EditorMainWindow();
    support::Require(main != nullptr, "see the editor's main window");
    return support::ScreenPoint(main, (cell.x + kHalfWidth) * kMainCellWidth,
                                (cell.y + kHalfHeight) * kMainCellHeight);
}

/// A command of the editor's main menu, chosen with the keyboard: the menu's letter, then the item's, in
/// small letters.
inline void ChooseMenu(support::User& user, char menu, char item) {
    user.press({VK_MENU, menu});
    user.type(std::string(1, item));
    // The item is chosen in the main window, which the menu makes active: it is carried out there.
    user.waitUntilIdle();
}

/// Saves the panel with Ctrl+S and closes the editor once the save is done, so that it has nothing to ask.
inline void SaveAndClose(support::User& user, HWND main) {
    user.press({VK_CONTROL, 'S'});
    user.waitUntilIdle();
    user.clickCloseBox(main);
}

/// Saves a panel that has no name yet, giving it NAME in the dialog that asks for one.
inline void SaveNewPanel(support::User& user, const std::string& name) {
    user.press({VK_CONTROL, 'S'});
    support::Require(support::WaitUntil([] { return support::WindowTitled("Panel name") != nullptr; }),
                     "see the panel name dialog");
    user.type(name + "\r");
}

}  // namespace editor
