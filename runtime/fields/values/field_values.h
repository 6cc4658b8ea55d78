// Where a field's value comes from, and where typed input goes. Texts are in ANSI both ways: they are
// translated at the caller's area. Any of these may make a value entry, and so move objects.
#pragma once

#include <string>

#include "runtime/core/records/field.h"
#include "runtime/fields/pictures/field_format.h"

namespace runtime {

FieldFormat FormatOf(Field field);

inline bool IsScrollingEntry(Field field) {
    return IsScrollingEntry(field.attributes());
}

inline std::size_t FieldDisplayLength(Field field) {
    return FieldDisplayLength(field.layout(), field.attributes());
}

enum class ValueSource { Definition, ValueEntry, CallerArea };

struct FieldValue {
    /// Empty when there is none.
    std::string text;
    ValueSource source = ValueSource::Definition;

    bool isProgramValue() const { return source != ValueSource::Definition; }
    ValueForm form() const { return isProgramValue() ? ValueForm::Program : ValueForm::Runtime; }
};

/// From the caller's area, else the value entry, else the definition. An empty value in the caller's area
/// is given the kept or initial one first.
FieldValue GetFieldValueText(Field field);

/// The initial value of the field or its occurrence, which for a date may be today's.
std::string GetDefaultValueText(Field field);

/// The value as the field shows it: at least its display length long. `format` may differ from the
/// field's own, as when a zero is to show its digits while it is edited.
std::string FormatForDisplay(Field field);
std::string FormatForDisplay(Field field, const FieldFormat& format);

/// De-edits typed text, and stores the result as below.
void StoreInputValue(Field field, std::string_view text);

/// Puts a value of the program's form into the caller's area, followed by low values if it is short. It is
/// kept as well when the area cannot hold it, or when all values are.
void StoreFieldValue(Field field, std::string_view value);

/// `FormatForDisplay` for a value that `StoreInputValue` has just stored. A program that holds its values
/// as they are shown is given this text in their place.
std::string FormatFieldValue(Field field);
std::string FormatFieldValue(Field field, const FieldFormat& format);

/// 0 when neither the program nor the definition gives one; `ResolveItemColor` settles that.
ColorNumber GetFieldColor(Field field);

/// An image's initial value begins with this many characters that belong to no name.
inline constexpr std::size_t kImageValueHead = 8;

}  // namespace runtime
