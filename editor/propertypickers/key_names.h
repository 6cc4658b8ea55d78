// The names under which the key pickers show keys. A minimal set of its own: the keys that have a name
// on the keyboard, and the others by their codes.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/base/key_codes.h"

namespace editor {

/// Blank for 0.
std::string KeyName(runtime::KeyCode code);

/// A name as `KeyName` gives it, or a code in digits; 0 for anything else.
runtime::KeyCode KeyCodeOfName(std::string_view name);

/// The keys of a list of 16-bit codes as the property list shows them: each code and a blank, as far as
/// the row's 28 columns go.
std::string KeyNumbers(std::string_view codes);

}  // namespace editor
