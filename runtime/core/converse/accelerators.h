// Keys that stand for a field of the current panel. None does while the mouse is held.
#pragma once

#include "runtime/core/base/key_codes.h"

namespace runtime {

bool IsAltKey(KeyCode key);

/// The capital letter or digit of such a key.
char AltKeyToCharacter(KeyCode key);

enum class AcceleratorMatch { None, Matched, Greyed };

/// Seeks the push button or image whose mnemonic is this character or Alt key. Unless it is greyed,
/// the key becomes the button's, and the button is the pending event's id.
AcceleratorMatch MatchFieldAccelerator(KeyCode& key);

bool HasEscapeButton();

/// Whether there are push buttons or images with this key, and all of them are greyed.
bool BelongsOnlyToGreyedButtons(KeyCode key);

/// Seeks the entry field whose text marks this letter with '~'. On a match the key becomes a click on that
/// field, and Enter is left pending.
void MatchEntryMnemonic(KeyCode& key);

}  // namespace runtime
