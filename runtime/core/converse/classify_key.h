// What a key or event means on the current panel, by the panel's own key tables.
#pragma once

#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/action.h"

namespace runtime {

/// May rewrite the key into the one that the program is to see. `key::kNone`, which is what a library
/// without a display waits for, ends the conversation without taking any input.
Action ClassifyKey(KeyCode& key);

enum class GreyedCheck { On, Off };

/// `Return` for a key that ends the conversation, with `Cancel` if it does so without taking the input.
/// With the check on, a key that belongs only to greyed buttons does not return.
common::Flags<ActionFlag> PanelKeyFlags(KeyCode key, GreyedCheck check = GreyedCheck::On);

}  // namespace runtime
