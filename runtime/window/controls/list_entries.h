// The entries of list boxes and combo boxes, as the controls hold them.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/records/field.h"

namespace runtime::display {

inline std::size_t ItemLengthOf(Field field) {
    return common::AsLength(field.layout().itemLength);
}

/// Cuts a text into items of the field's item length. A shorter rest counts unless it is blank, and is
/// filled up. With an item length of 0 there are none.
std::vector<std::string> SplitItems(Field field, std::string_view items);

/// An item of a list box, filled up to the item length. In a list with tab stops, two blanks are a tab.
std::string EntryOf(Field field, std::string_view item);
/// The other way, but of any length.
std::string ItemOf(Field field, std::string_view entry);

}  // namespace runtime::display
