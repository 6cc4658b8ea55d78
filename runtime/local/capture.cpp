#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void SetMouseCapture(CaptureMode, Window) {}

}  // namespace runtime::display
