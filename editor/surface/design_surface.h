// The work window as the user draws on it: the design cursor moves cell by cell, a click makes the object
// under it current, a double click shows its frame to be dragged or resized, and a frame dragged over the
// panel selects the objects that begin inside it, which can then be dragged as one. Commands of the main
// window's menu are carried out from here too.
#pragma once

#include <optional>

#include "editor/clipboard/clipboard_file.h"
#include "editor/windows/main_window.h"
#include "runtime/core/converse/converse_block.h"

namespace editor {

/// Waits for input on the edited panel until another window is chosen. Answers what a menu command or a
/// tool code carried out here asks of the event loop.
std::optional<MainWindowTurn> DesignSurfaceLoop();

/// The objects selected with a frame; empty when there is none.
const Selection& SurfaceSelection();

/// Forgets the selection and takes its frame off the surface.
void ClearSurfaceSelection();

/// The main window's commands that work on the selection keep it; any other input there forgets it.
void KeepSelectionOnlyFor(const runtime::ConverseRecord& record);

/// Tells the program what ended the editor's turn: the key (-6 with the menu id for a menu command), where
/// the design cursor stands and the object there; for the change event, the current object.
void ReportObjectToCaller(runtime::KeyCode key, std::int16_t menuId);

/// Shows the current object's frame, for the mouse or the keys to size it.
void ShowCurrentObjectFrame();

}  // namespace editor
