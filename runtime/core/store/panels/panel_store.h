// The panels that are loaded. Each belongs to one window, and a window may have several.
#pragma once

#include <vector>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/panel.h"

namespace runtime {

/// In the order in which they are drawn.
std::vector<Panel> LoadedPanels();
std::vector<Panel> PanelsOf(Window window);

Panel FindPanel(Window window, const Name& name);

/// The panel that the window's record names.
inline Panel PanelOf(Window window) {
    return FindPanel(window, window.definition().panelName);
}

/// Makes a panel of the current window current. False, with nothing changed, when it has none so named.
bool SelectPanelByName(const Name& name);

/// Makes it current, with no field, and its window's panel.
void MakeWindowPanel(Panel panel);

/// A new panel of the current window, with fresh run-time data and marked to be drawn in full. Nothing
/// when there is no room.
[[nodiscard]] Panel CreatePanel(const Name& name, common::ConstBytes definition);

/// Makes the current window's panel of this name current, taking it from another window or from the panel
/// files if need be. After `SwappedOut` it is loaded too.
Result LoadPanel(const Name& name);

inline bool IsLoaded(Result result) {
    return result == Result::Ok || result == Result::SwappedOut;
}

/// Gives the current window a copy of the current panel under another name, and makes that its panel.
Result CopyPanel(const Name& name);

/// Makes the panel the last to be drawn. The answer names it from then on; nothing when there is no room.
[[nodiscard]] Panel MovePanelToEnd(Panel panel);

void ApplyPosition(Panel panel, ConversePosition position);

/// Destroys the panel's controls and erases it from its window, which must be current.
void ClosePanelControls(Panel panel);

void DropPanel(Panel panel);

}  // namespace runtime
