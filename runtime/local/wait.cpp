/*
 * Never blocks: a wait returns at once with no key.
 */
#include "runtime/core/seams/display/input.h"

namespace runtime::display {

KeyCode ConverseWait() {
    return key::kNone;
}

void DrainMessages() {}

}  // namespace runtime::display
