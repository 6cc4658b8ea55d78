// What a field accepts. These only judge: they know no field, and show nothing.
#pragma once

#include "runtime/fields/pictures/de_editing.h"

namespace runtime {

struct InputRules {
    bool required = false;
    LetterCase letterCase = LetterCase::AsTyped;
    bool forbidsEmbeddedBlanks = false;
    /// Text beyond the display length is an error, as against what is left of an edit buffer.
    bool refusesExcess = false;
    /// Values of the runtime's form, one after another. A bound that is blank or low values is absent.
    std::string range;
    std::string discreteValues;
};

/// Justifies the text and converts its case, and answers the first rule that it breaks.
std::optional<InputError> CheckInput(const FieldFormat& format, const InputRules& rules, std::string& text);

/// What is wrong with a character that is typed at this position.
std::optional<InputError> CheckCharacter(const FieldFormat& format, char character, std::size_t position);

}  // namespace runtime
