#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void TrackItemDrag(bool) {}

std::optional<DroppedFrame> TakeDroppedFrame() {
    return std::nullopt;
}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
