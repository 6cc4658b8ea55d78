// The preview's toolbar "$$VMTTBA": a button for each command, faced from the strip "vmttoolb.bmp".
#pragma once

#include <cstdint>

#include "printer/preview/preview_texts.h"

namespace printer {

/// In pixels.
inline constexpr std::int16_t kToolbarHeight = 32;

/// Defines the toolbar in the current window, which is the preview's parent window, leaving out the
/// buttons whose text is "N/A". False when the runtime refused the panel.
bool SetPreviewToolbar(const PreviewTexts& texts);

}  // namespace printer
