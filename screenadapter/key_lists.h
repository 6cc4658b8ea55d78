// The program's lists of control keys and cancel keys, which decide during the adapter's conversations
// which keys return to the program.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace screenadapter {

/// A control-key list that begins with this stands for every key.
inline constexpr runtime::KeyCode kEveryKey = 513;

/// The lists are 16-bit key codes ending with 0, kept by address: the program keeps them valid while they
/// are registered. Null clears a list.
void SetControlKeys(const runtime::KeyCode* list);
void SetCancelKeys(const runtime::KeyCode* list);

struct KeyFlags {
    /// A control-key list is registered, and it replaces the panel's own return keys.
    bool decides = false;
    bool returns = false;
    /// The key leaves the screen without its input being taken.
    bool cancels = false;
};

/// With `leaving`, the cancel keys are consulted even for a key that does not return.
KeyFlags FlagsOfKey(runtime::KeyCode key, bool leaving);

}  // namespace screenadapter
