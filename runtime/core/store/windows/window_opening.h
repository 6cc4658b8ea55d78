// The three ways in which a window comes to be. A new window is current, and the first of the list.
#pragma once

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/store/windows/window_definition.h"

namespace runtime {

/// `Failed` when its name is taken, no id is left, or the system refuses. Nothing stays open then.
Result OpenWindow(const WindowSpec& spec);

enum class DefaultWindowUse { Panel, LoadedMenu, DefinedMenu };

/// Opens a window of 80 x 25 cells under this name, unless some window is open already.
Result OpenDefaultWindow(const Name& name, DefaultWindowUse use);

struct PanelWindowOptions {
    /// Applied to the panel's origin, which then becomes the window's position.
    ConversePosition position{};
    WindowId parentId = 0;
    ShowMode show = ShowMode::Normal;
};

/// Loads the panel into a new window that has its name, size, title, menu and style.
Result InitWindowFromPanel(const Name& panel, const PanelWindowOptions& options = {});

/// A window record. With a width of 0, the window is made from the panel that it names.
Result OnOpenWindow(ParameterBlock parameters);

}  // namespace runtime
