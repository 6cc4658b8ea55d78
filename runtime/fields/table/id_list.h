// Changing a section that is a list of field ids: the field order or the tab order.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// Puts the field's id at `index`, counted from 0. Later entries move up; a list that ends before the index
/// is filled up with zeros. False, with nothing changed, when there is no room.
[[nodiscard]] inline bool InsertIntoIdList(Section section, std::size_t index, Field field) {
    Region list = field.panel().section(section);
    const std::size_t gap = std::min(index, list.words().size());
    if (!list.insert(gap * kWordSize, (index - gap + 1) * kWordSize)) return false;
    list.words().set(index, field.id());
    return true;
}

/// Removes every entry of the field.
inline void RemoveFromIdList(Section section, Field field) {
    Region list = field.panel().section(section);
    while (const int place = list.words().placeOf(field.id())) list.erase((place - 1) * kWordSize, kWordSize);
}

}  // namespace runtime
