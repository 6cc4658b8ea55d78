#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void SetMouseCapture(CaptureMode, Window) {}
void TrackItemDrag(bool) {}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
