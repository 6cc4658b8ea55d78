// Changes to the records of the current window, panel, repeat groups and fields, made through
// `set-property`, so that the runtime does what it does for a program's own change.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/properties/property_target.h"

namespace screenadapter {

using runtime::PropertyObject;

/// 16-bit words from `offset` of the object's numbers, one call for each. `id` names a repeat group or a
/// field.
void SetNumbers(PropertyObject object, std::size_t offset, std::initializer_list<std::int16_t> words,
                std::int16_t id = 0);

/// Bytes of the object's letters, as they are.
void SetLetters(PropertyObject object, std::size_t offset, std::string_view bytes, std::int16_t id = 0);

/// The object's first text, which ends where this one does.
void SetFirstText(PropertyObject object, std::string_view text, std::int16_t id = 0);

}  // namespace screenadapter
