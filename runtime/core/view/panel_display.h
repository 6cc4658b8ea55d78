// Drawing whole panels and windows.
#pragma once

#include "runtime/core/records/panel.h"

namespace runtime {

/// Draws a panel of the current window and makes it current: everything if it is marked for that or the
/// window's panels have changed, otherwise only the values.
void DisplayPanel(Panel panel);

/// Makes the window current, and draws its menu and its panel; all its panels if they have changed.
void RedisplayWindow(Window window);

/// For a field that is being displayed: have the panel's images painted when all fields are done.
void RequestImagePainting();

/// `NameBlock`: draws the panel on top of the window's others, and makes it the window's panel.
Result OnDisplayPanel(ParameterBlock block);

}  // namespace runtime
