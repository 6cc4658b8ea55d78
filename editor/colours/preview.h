// The preview window: a sample drawn in the colour or the font being edited.
#pragma once

#include <cstdint>

namespace editor {

/// The colour number for the sample, or the font being edited.
enum class PreviewKind { Colour, Font };

/// Shows the sample until the user answers the window. A colour below 11 is drawn as it is, any other
/// through the colour editor's record. A font's sample, and the window with it, are widened as far as
/// the sample's text takes in cells of that width, in pixels.
void ShowPreview(PreviewKind kind, std::uint8_t colour = 0, std::int16_t fontCellWidth = 0);

}  // namespace editor
