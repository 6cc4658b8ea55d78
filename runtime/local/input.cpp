#include "runtime/core/seams/display/input.h"

namespace runtime::display {

void TrackItemDrag(bool) {}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
