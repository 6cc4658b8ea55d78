// The program's lists of keys and menu ids that hand control back to it.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace editor {

enum class CallerMatch {
    None,
    /// The program takes over in place of the editor's own action.
    Plain,
    /// The editor acts first, and then the program takes over.
    AfterAction,
};

CallerMatch MatchCallerKey(runtime::KeyCode key);
CallerMatch MatchCallerMenu(std::int16_t menuId);

enum class AfterChangeEvent { Nothing, Enter };

/// When the program asked for it, queues the event that tells it that the current object is to be handed
/// over, and answers true: the program then lists the object's properties itself. Enter may follow it, to
/// confirm a choice made in the object tree.
bool QueueObjectChangeEvent(AfterChangeEvent after = AfterChangeEvent::Nothing);

}  // namespace editor
