// The forms in which a property's bytes pass as text.
#pragma once

#include <string>

#include "common/bytes.h"

namespace runtime {

/// Any other letter means the bytes as they are.
enum class PropertyFormat : char {
    /// For each 16-bit number: five digits, a minus sign or a blank, and a blank.
    Numbers = 'N',
    /// For each byte: five digits and two blanks.
    Bytes = 'D',
    /// For each byte: eight digits from the highest bit down, and a blank.
    Bits = 'B',
};

bool IsRaw(PropertyFormat format);

std::string PropertyValueToText(common::ConstBytes value, PropertyFormat format);

/// Numbers that the text lacks become 0. Bits and raw bytes that it lacks stay as they are, and so does a
/// bit whose character is neither digit.
void PropertyTextToValue(std::string_view text, common::Bytes value, PropertyFormat format);

}  // namespace runtime
