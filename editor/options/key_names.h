// Key codes as the option dialogs show them: the code and the key's short name ("316 F2"), read back by the
// digits, and a key taken by pressing it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "editor/calls/blocks.h"
#include "runtime/core/base/key_codes.h"

namespace editor {

/// The key's short name, of up to three characters; empty for a code without one.
std::string_view KeyName(runtime::KeyCode code);

/// The code in decimal, a blank and the key's name: "316 F2", "65 A", "500". Written at the start of
/// `text`, which is not cleared behind it; answers how many characters it took.
std::size_t FormatKeyName(runtime::KeyCode code, std::span<char> text);

/// The number formed by the text's digits, negative with a '-' among them.
runtime::KeyCode ParseKeyCode(std::string_view text);

/// Lets the user press the key that a field of a dialog is to hold. The three digits of its code at `at` of
/// the dialog's values show the key's name meanwhile; afterwards they hold the code of the key pressed
/// (the old one when the input was no key), and the values behind them are as they were. A field of a
/// repeat group is addressed by the row of its table.
void CaptureKeyCode(const Name& panel, runtime::FieldId field, std::span<char> values, std::size_t at,
                    std::int16_t occurrence = 0);

}  // namespace editor
