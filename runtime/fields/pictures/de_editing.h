// From the text that was typed to a stored value.
#pragma once

#include "runtime/fields/pictures/field_format.h"

namespace runtime {

/// Numbered as in the file that replaces their messages.
enum class InputError {
    NotNumeric = 1,
    InvalidValue,
    OutOfRange,
    Required,
    NotAlphabetic,
    TooLong,
    InvalidDate,
    EmbeddedBlank,
    /// The text and the title of the refusal to end the user's session.
    ApplicationActive,
    EndSession,
};

struct DeEdited {
    /// Always `DataLength` long: characters that make no sense, or have no place, are left out.
    std::string value;
    /// The first thing that is wrong with the text.
    std::optional<InputError> error;
};

/// A text that is shorter than the field counts as filled up with blanks.
DeEdited DeEditInput(const FieldFormat& format, std::string_view text, ValueForm form);

}  // namespace runtime
