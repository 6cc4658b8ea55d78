/*
 * Looks codes up in the lists of the current caller's block, and queues the object change event
 * for a program that listed it.
 */
#include "editor/entry/caller_lists.h"

#include <algorithm>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"

namespace editor {
namespace {

CallerMatch Match(const std::vector<std::int16_t>& list, std::int16_t code) {
    // The plain entry wins when a list holds both forms.
    if (std::ranges::count(list, code) > 0) return CallerMatch::Plain;
    // For code 13 this looks for 1013; for -21, 979.
    if (std::ranges::count(list, code + kActFirst) > 0) return CallerMatch::AfterAction;
    return CallerMatch::None;
}

}  // namespace

CallerMatch MatchCallerKey(runtime::KeyCode key) {
    return Match(Editor().caller.returnKeys(), key);
}

CallerMatch MatchCallerMenu(std::int16_t menuId) {
    return Match(Editor().caller.returnMenus(), menuId);
}

bool QueueObjectChangeEvent(AfterChangeEvent after) {
    if (!Editor().callerWantsChangeEvents) return false;
#pragma pack(push, 1)
    struct KeyQueueBlock {
        runtime::TextBlock head{.length = sizeof(runtime::KeyCode)};
        runtime::KeyCode keys[2]{kObjectChangeEvent, runtime::key::kEnter};
    } queue;
#pragma pack(pop)
    // The length counts bytes, so it alone decides whether Enter goes too: 2 sends the event, 4
    // both keys.
    if (after == AfterChangeEvent::Enter) queue.head.length = sizeof queue.keys;
    Issue(FunctionCode::QueueKeys, queue);
    return true;
}

}  // namespace editor
