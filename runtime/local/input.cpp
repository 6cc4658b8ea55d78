#include "runtime/core/seams/display/input.h"

namespace runtime::display {

KeyCode ConverseWait() {
    return key::kNone;
}

void DrainMessages() {}
void SetMouseCapture(CaptureMode, Window) {}
void TrackItemDrag(bool) {}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
