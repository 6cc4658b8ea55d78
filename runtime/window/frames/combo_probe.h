#pragma once

#include "runtime/core/records/window.h"

namespace runtime::display {

/// Option "?ALN" names a font, and makes fields as high as a combo box is in that font. This tries one out
/// in the current window, for `GetComboBoxHeight`.
void MeasureComboBox(Window window);

}  // namespace runtime::display
