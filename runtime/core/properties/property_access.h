// Reading and changing any bytes of the stored record of the current window, the current panel, or one of
// its items. The block's three areas are a `PropertyItem`, a `PropertyDescriptor` and the value as text.
#pragma once

#include "runtime/core/properties/property_target.h"
#include "runtime/core/properties/property_text.h"

namespace runtime {

/// With any other letter, a value that fits is written in place and nothing else happens.
enum class PropertyApply : char {
    /// The record is stored again, as by its own set code, and a field is shown again.
    Restore = 'R',
    /// The same, but a field is deleted first.
    Recreate = 'C',
};

#pragma pack(push, 1)

struct PropertyDescriptor {
    static constexpr char kCutText = 'L';

    PropertyName name;
    common::PaddedText<5> offset;
    common::PaddedText<5> length;  // Lengths and numbers are always passed one at a time.
    PropertyFormat format;
    PropertyApply apply;
    char textEnd;  // With `kCutText`, a text ends where the value does.
};
static_assert(sizeof(PropertyDescriptor) == 16);

#pragma pack(pop)

/// A part that is too short for the value grows. `Failed` when the descriptor names nothing, `Refused` for
/// the lengths, or else what storing the record answers. Texts are translated as in the definition codes.
Result SetProperty(ParameterBlock block);

/// The value area is filled up with blanks. What lies beyond the part's end is left out.
Result GetProperty(ParameterBlock block);

/// `SetProperty` or `SetLocalProperty`, as the library's traits say.
Result OnSetProperty(ParameterBlock block);

}  // namespace runtime
