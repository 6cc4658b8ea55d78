// Nothing is dragged on a screen without windows, nor does a tab control take the focus.
#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void TrackItemDrag(bool) {}

std::optional<DroppedFrame> TakeDroppedFrame() {
    return std::nullopt;
}

void HideDragFrame() {}

std::optional<int> TakeSplitterDrop() {
    return std::nullopt;
}

bool ShowItemFrame(const DroppedFrame&) {
    return false;
}

bool KeyMoveItemFrame(KeyCode) {
    return false;
}

bool OpenKeyedSelection(int, int) {
    return false;
}

bool DropKeyedFrame() {
    return false;
}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
