// The logo, the main window with its menu and title, and the commands that the main window hands the
// editor.
#pragma once

#include <cstdint>
#include <optional>

namespace editor {

/// Where the editor's own windows are placed at start-up: in the main window's cells of 2 by 4 pixels,
/// and the work window in pixels.
struct WindowLayout {
    std::int16_t mainWidth;
    std::int16_t mainHeight;
    std::int16_t mainRow;
    std::int16_t mainColumn;
    /// The rows of the main window above the screen area.
    std::int16_t screenRow;
    std::int16_t workWidth;
    std::int16_t workHeight;
};

/// One for every logo: the main window's panel takes the 20 rows above the screen area, whatever the logo.
const WindowLayout& EditorLayout();

/// Shows the logo in a window of its own, which stays open until the start-up closes it.
void ShowLogo();

/// Opens the main window with its menu and its panel.
void OpenMainWindow();

/// Loads the main window's panel and registers its value area.
void LoadMainPanel();

/// "PLD - " and the name of the user's panel file, or "no file".
void UpdateMainTitle();

/// What `MainWindowCommands` answers.
enum class MainWindowTurn {
    /// Go on with the window that the event block names.
    Continue = 0,
    Exit = 1,
    /// A caller's return entry matched, and nothing was done.
    CallerEntry = 2,
    /// A caller's entry with 1000 added matched, and the command was carried out.
    CallerEntryAfterAction = 3,
};

/// Waits for one command in the main window and carries it out.
MainWindowTurn MainWindowCommands();

/// Carries out the menu command, close request or tool code that the event block holds, wherever it
/// came from. Nothing when it is none of those, or a tool code that nobody takes.
std::optional<MainWindowTurn> CarryOutMainWindowEvent();

}  // namespace editor
