#include "screenadapter/key_lists.h"

#include <string>

#include "runtime/core/base/number_text.h"
#include "screenadapter/debug_log.h"

namespace screenadapter {
namespace {

struct KeyListState {
    const runtime::KeyCode* controlKeys = nullptr;
    const runtime::KeyCode* cancelKeys = nullptr;
} state;

bool Lists(const runtime::KeyCode* list, runtime::KeyCode key) {
    for (; *list != 0; ++list) {
        if (*list == key) return true;
    }
    return false;
}

}  // namespace

void SetControlKeys(const runtime::KeyCode* list) {
    state.controlKeys = list;
}

void SetCancelKeys(const runtime::KeyCode* list) {
    state.cancelKeys = list;
}

KeyFlags FlagsOfKey(runtime::KeyCode key, bool leaving) {
    KeyFlags flags;
    if (state.controlKeys != nullptr) {
        LogLine("sav_ckys=" + runtime::FormatNumber(state.controlKeys[0], 3));
        flags.decides = true;
        flags.returns = state.controlKeys[0] == kEveryKey || Lists(state.controlKeys, key);
    }
    if (state.cancelKeys != nullptr && (flags.returns || leaving))
        flags.cancels = Lists(state.cancelKeys, key);
    return flags;
}

}  // namespace screenadapter
