// The display: the codes for the mouse pointer and for painting onto a device. Without a display they
// do nothing, and succeed.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime::display {

#pragma pack(push, 1)

struct PointerBlock {
    /// Besides these, 1 to 10 are the shapes that a program can choose.
    static constexpr std::int16_t kArrow = 0;
    static constexpr std::int16_t kArrowUnlessChosen = -1;
    /// Fails while a shape is chosen.
    static constexpr std::int16_t kQuery = -2;

    std::int16_t shape;  // Lies over the return code.
};

/// The contexts are the system's handles. The first lies over the return code.
struct PaintBlock {
    /// Painted on with the panel's origin at the top left.
    std::uint32_t context;
    /// Fonts are measured on this one.
    std::uint32_t fontReference;
    /// Painted on when the first is 0; with `hasOrigin`, with the panel's origin at the cell given.
    std::uint32_t startedContext;
    std::int16_t carried;
    std::int16_t hasOrigin;
    std::int16_t row;
    std::int16_t column;
};
static_assert(sizeof(PaintBlock) == 20);

#pragma pack(pop)

Result OnSetMousePointer(ParameterBlock block);

/// Draws the current window's panels at the device's resolution. The window, and the caller's contexts,
/// are left as they were.
void PaintPanelToDC(ParameterBlock block);

}  // namespace runtime::display
