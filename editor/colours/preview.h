// The preview window: a sample drawn in the colour or the font being edited.
#pragma once

#include <cstdint>

namespace editor {

/// The colour number for the sample, or the font being edited.
enum class PreviewKind { Colour, Font };

/// Shows the sample until the user answers the window. A colour below 11 is drawn as it is, any other
/// through the colour editor's record.
void ShowPreview(PreviewKind kind, std::uint8_t colour = 0);

}  // namespace editor
