#pragma once

#include <windows.h>

#include "runtime/core/seams/display/drawing.h"

namespace runtime::display {

/// Nothing when it is of another kind, as it can be with any letter in a stored record.
template <typename Item>
Item ItemAs(FramedItem item) {
    return std::holds_alternative<Item>(item) ? std::get<Item>(item) : Item();
}

/// The pixels that a border of this style takes, with all that lies inside it.
RECT BorderRectOf(FramedItem item, CellArea area, BorderType style);

/// Whether it is one of the plain and thick lines, raised, lowered, engraved and rimmed borders of groups.
bool IsLetteredGroupBorder(BorderType style);

}  // namespace runtime::display
