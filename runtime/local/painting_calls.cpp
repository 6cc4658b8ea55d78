/*
 * Accepts a pointer change with Ok and paints nothing.
 */
#include "runtime/core/seams/display/painting_calls.h"

namespace runtime::display {

Result OnSetMousePointer(ParameterBlock) {
    return Result::Ok;
}

void PaintPanelToDC(ParameterBlock) {}

}  // namespace runtime::display
