// From the keyboard's messages to key codes. The handlers leave their code as the pending key.
#pragma once

#include <windows.h>

#include "runtime/core/base/key_codes.h"

namespace runtime::display {

/// As of the message that is being handled.
bool IsKeyDown(int virtualKey);

/// The code of a key that makes no character, with Shift and Ctrl as they are now; else `key::kNone`.
KeyCode TranslateKeyDown(WPARAM virtualKey);

/// The same for Up, Down, Page Up and Page Down alone, and as if Ctrl were not held.
KeyCode TranslateCursorKey(WPARAM virtualKey);

/// The code of a letter or digit with Alt; `key::kNone` for any other key.
KeyCode TranslateAltKey(WPARAM virtualKey);

/// The place of a key on the keyboard, from the `lParam` of its message.
constexpr int ScanCodeOf(LPARAM keyData) {
    return LOBYTE(HIWORD(keyData));
}

void OnKeyDown(WPARAM virtualKey);
void OnCharacter(WPARAM character, LPARAM keyData);

/// True when the key must not reach the menu bar.
bool OnSystemKeyUp(WPARAM virtualKey);

/// Whether a character that the menu bar does not know is the accelerator of a field.
bool IsFieldAccelerator(char character);

/// The system follows F1 with a request for help, which is not a second key.
void ExpectHelpRequest(bool expected);
void OnHelpRequest(HWND window, const HELPINFO& request);

}  // namespace runtime::display
