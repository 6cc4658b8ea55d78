// A field's own bytes in the calling program's areas. Nothing here reaches a byte of another field.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime {

/// The field's "Program length" bytes, in the program's character set. Empty when it has none just now.
/// Good until something is resized.
common::Bytes ProgramValueOf(Field field);

/// A program says "no value yet" with low values.
inline bool IsEmptyValue(common::ConstBytes value) {
    return value.empty() || value.front() == 0;
}

/// Moves an ANSI text into some of those bytes: translated, cut to fit and filled up with blanks.
void WriteProgramText(common::Bytes value, std::string_view text);

/// Nothing when the area is not in use or the field has no program number; 0 when the program leaves the
/// choice to the field. The occurrence counts among those shown, and is by default the field's own.
std::optional<ColorNumber> ProgramColorOf(Field field);
std::optional<char> ProgramStateOf(Field field, std::optional<int> occurrence = {});

/// One; for a list box, one for each item that its "Maximum length" has room for.
std::size_t SelectionByteCount(const FieldLayout& layout, const FieldAttributes& attributes);

/// Empty when the field has none just now.
common::Bytes SelectionBytesOf(Field field);

/// The value mode as it holds for this field.
bool AreCallerAreasWithdrawn(Field field);
bool AreValuesKept(Field field);

/// While it lives, these stand in for one field's bytes of the caller's areas, and what is shown is kept.
class StandInAreas {
public:
    StandInAreas(Field ofField, common::Bytes valueBytes, ColorNumber colorByte, char stateLetter);
    StandInAreas(const StandInAreas&) = delete;
    StandInAreas& operator=(const StandInAreas&) = delete;
    ~StandInAreas();

    const Field field;
    const common::Bytes value;
    const ColorNumber color;
    const char state;

private:
    const StandInAreas* outer_;
};

}  // namespace runtime
