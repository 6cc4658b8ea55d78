// Lists that the display fills from the system, in place of showing the field's own items.
#pragma once

#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime {

enum class ListSource { Items, Files, Directories, Fonts, ActiveXControls };

/// The source whose keyword begins a list's text.
ListSource ListSourceKind(std::string_view items);
/// That keyword itself; empty for a list of items.
std::string_view ListSourceWord(std::string_view items);

inline ListSource ListSourceOf(Field field) {
    return ListSourceKind(field.text(FieldText::Value));
}

/// Gives the program the entry that is selected in such a list; a file or directory with its whole path.
void StoreListSourceSelection(Field field, ListSource source);

}  // namespace runtime
