#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void TrackItemDrag(bool) {}

std::optional<DroppedFrame> TakeDroppedFrame() {
    return std::nullopt;
}

void HideDragFrame() {}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
