// The work window as the user draws on it: the design cursor moves cell by cell, and commands of the main
// window's menu are carried out from here too.
#pragma once

#include <optional>

#include "editor/windows/main_window.h"

namespace editor {

/// Waits for input on the edited panel until another window is chosen. Answers what a menu command or a
/// tool code carried out here asks of the event loop.
std::optional<MainWindowTurn> DesignSurfaceLoop();

}  // namespace editor
