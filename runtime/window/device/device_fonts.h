// A text must take no more of a device's page than it takes of the screen, so fonts are fitted afresh.
#pragma once

#include "runtime/window/fonts/current_font.h"

namespace runtime::display {

/// Selects the counterpart of a screen font into the painted device's context, and sets its spacing.
[[nodiscard]] common::Selection SelectDeviceFont(HDC context, const PanelFont& font);

/// For the end of a painting.
void ForgetDeviceFont();

}  // namespace runtime::display
