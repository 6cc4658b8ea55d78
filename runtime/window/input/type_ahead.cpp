/*
 * Queues typed keys ahead of Pending().key in a buffer of constant length. A push fills the first
 * free place; a pop takes the front and adds a free place at the end.
 */
#include "runtime/window/input/type_ahead.h"

#include <utility>

#include "runtime/core/base/options.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/requests.h"

namespace runtime::display {
namespace {

constexpr std::size_t kOrdinaryBufferSize = 20;

struct TypeAheadState {
    bool decided = false;
    /// Empty when keys are not buffered. `key::kNone` is a free place, which holds back all behind it.
    std::vector<KeyCode> keys;
} state;

}  // namespace

void PushTypeAheadKey() {
    // The option is read at the first push only, and not at all once SetTypeAheadKeys has decided.
    if (!std::exchange(state.decided, true) && IsOptionOn("?KBF")) state.keys.resize(kOrdinaryBufferSize);
    if (state.keys.empty()) return;

    const KeyCode typed = std::exchange(Pending().key, key::kNone);
    const auto place = std::ranges::find(state.keys, key::kNone);
    // With places [a, none, none], typing b gives [a, b, none]. A pending key::kNone changes
    // nothing.
    if (place != state.keys.end()) *place = typed;
}

void PopTypeAheadKey() {
    if (state.keys.empty() || state.keys.front() == key::kNone || Pending().key != key::kNone) return;
    Pending().key = state.keys.front();
    state.keys.erase(state.keys.begin());
    state.keys.push_back(key::kNone);
}

void SetTypeAheadKeys(ParameterBlock block) {
    state = {.decided = true, .keys = WordList(block.text()).toVector()};
    if (state.keys.empty()) state.keys.resize(kOrdinaryBufferSize);
}

}  // namespace runtime::display
