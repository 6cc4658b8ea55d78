// The editor's windows inside the main window: the screen area, the design area with the work window
// that shows the edited panel, the panes of properties and objects on the right, and the splitters
// between them. All are runtime windows, opened, placed and activated through function codes.
#pragma once

#include <string_view>

#include "editor/calls/blocks.h"

namespace editor {

/// The record of an open window, or a blank one with the name when there is none.
WindowBlock FetchWindow(const Name& name);

/// Opens every window within the main window and places them.
void OpenPaneWindows();

/// Gives an open window a new place and size, in the cells of its parent.
void PlaceWindow(const Name& name, std::int16_t row, std::int16_t column, std::int16_t width,
                 std::int16_t height);

/// Places every window again after the main window or a splitter has changed.
void LayoutPropertyPanes();

/// Waits while the user drags a splitter, the panel of that name: true when it is dropped, which the events
/// block reports as a click where it landed.
bool AwaitSplitterDrop(const Name& splitter);

/// Waits on one of the splitters, and moves the panes to where the user drops it.
void DragSplitter(const Name& splitter);

/// These also name the window in the event block, so that its handler runs next.
void ActivateMainWindow();
void ActivateWorkWindow();
void SelectWorkWindow();

/// Redisplays the edited panel in the work window once, without waiting for input, with the design cursor
/// where it stands and the mouse captured as `capture` asks (as the surface would leave it for the
/// toolbar when one is edited). The event block is left as it was.
void RefreshDesignSurface(runtime::CaptureRequest capture);

/// The same, letting go of the mouse.
void RedisplayWorkPanel();

/// Sets the caption over the design area, led by a blank.
void ShowScreenCaption(std::string_view text);

/// The caption over the design area: the edited panel's name, or that it has none.
void ShowPanelName();

}  // namespace editor
