// Showing a static in the current window.
#pragma once

#include "runtime/core/items/item_area.h"
#include "runtime/core/records/static_item.h"

namespace runtime {

void DrawStatic(StaticItem item);

/// Has the static's area, or another one, repainted. What is painted at once is painted without the static.
void EraseStaticArea(StaticItem item);
void EraseStaticArea(StaticItem item, display::CellArea area);

}  // namespace runtime
