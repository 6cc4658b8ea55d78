// A window may live in a parent window: a frame that the runtime makes for it, which carries its menu, its
// status bar and, above it, a toolbar. The parent is an ordinary window, named after the child's id.
#pragma once

#include "runtime/core/store/windows/window_definition.h"

namespace runtime {

Name ParentWindowName(WindowId childId);
bool IsParentWindowName(const Name& name);

/// The window that lives in this one; nothing unless this is a parent window.
Window ChildOfParentWindow(Window parent);

/// The parent window for a child like this, in pixels, with room for the child's toolbar height. Its name
/// still lacks the child's id.
WindowSpec ParentWindowSpec(const WindowSpec& child);

/// Makes the child's record that of a bare window below the parent's toolbar.
void PlaceInParentWindow(WindowState& state, WindowDefinition& definition, Window parent);

/// Draws the parent window of the current one, whose toolbar shows values from the child's areas.
void DisplayParentWindow();

/// A window record: a band of its height, or for a height of 0 the panel that it names.
Result OnAddToolbar(ParameterBlock block);
Result OnRemoveToolbar(ParameterBlock block);

Result OnSelectParentWindow(ParameterBlock block);
Result OnSelectChildWindow(ParameterBlock block);
Result OnDisplayParentWindow(ParameterBlock block);

}  // namespace runtime
