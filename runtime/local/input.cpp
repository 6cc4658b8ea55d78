#include "runtime/core/seams/display/input.h"

namespace runtime::display {

KeyCode ConverseWait() {
    return key::kNone;
}

void DrainMessages() {}

TabControlStop CheckTabControlStop(bool) {
    return {};
}

}  // namespace runtime::display
