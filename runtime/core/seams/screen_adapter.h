// What the runtime hands to the screen adapter and asks of it. In a library without the adapter
// these do nothing, and the answers leave the runtime to its own rules.
#pragma once

#include <cstdint>

#include "runtime/core/records/field.h"

namespace runtime::adapter {

/// Runs a command. The block is a list of up to 50 addresses, the command's first.
void QsaEntry(ParameterBlock parameters);

/// These keep the address of a list of key codes that ends with 0.
void QsaSetControlKeys(ParameterBlock keys);
void QsaSetCancelKeys(ParameterBlock keys);

/// Carries out the step of `control-window` that the block names.
Result QsaSubCommand(ParameterBlock block);

/// What the adapter's key lists say of a key.
struct KeyVerdict {
    /// A list of control keys is registered, and it replaces the panel's own.
    bool decides = false;
    bool returns = false;
    bool cancels = false;
};

/// With `cancelCheck`, the cancel keys are consulted even for a key that is no control key.
KeyVerdict QsaKeyFlags(KeyCode key, bool cancelCheck);

/// The adapter's buffer from the field's value on, for the repeat group in buffer slot 0 or 1.
/// Empty when the row lies outside it.
common::Bytes QsaRepeatRowBuffer(Field field, int slotIndex);

enum class AttributeKind : char { Color = 'a', State = 't' };

/// The colour or state letter of an occurrence of the field: `found`, or what the adapter
/// makes of the caller's attribute byte `tableIndex` bytes behind the field's own.
std::uint8_t QsaCellAttribute(Field field, std::uint8_t found, int tableIndex, AttributeKind kind);

}  // namespace runtime::adapter
