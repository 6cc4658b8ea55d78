#include "runtime/core/items/item_area.h"

#include "runtime/core/records/current.h"

namespace runtime {

int HeightInTenths(int pixels) {
    return pixels * kTenths / CurrentWindow().cellHeight();
}

display::PixelArea AreaInPixels(display::CellArea area, int lineHeight) {
    const int cellWidth = CurrentWindow().cellWidth();
    const int cellHeight = CurrentWindow().cellHeight();
    const int height = area.height != 0 ? area.height : HeightInTenths(lineHeight);
    return {.top = area.row * cellHeight,
            .left = area.column * cellWidth,
            .width = area.width * cellWidth / kTenths,
            .height = height * cellHeight / kTenths};
}

}  // namespace runtime
