#include "runtime/core/items/static_drawing.h"

namespace runtime {
namespace {

void MarkAsBeingErased(StaticItem item, bool marked) {
    StaticAttributes attributes = item.attributes();
    attributes.type = WithErasedMark(attributes.type, marked);
    item.setAttributes(attributes);
}

}  // namespace

void EraseStaticArea(StaticItem item) {
    EraseStaticArea(item, AreaInWindow(item.panel(), item.layout()));
}

void EraseStaticArea(StaticItem item, display::CellArea area) {
    const StaticType type = item.attributes().type;
    display::PixelArea pixels =
        AreaInPixels(area, type == StaticType::AlignedText ? kTallLineHeight : kLineHeight);
    if (type == StaticType::Line) --pixels.top;

    MarkAsBeingErased(item, true);
    display::InvalidateWindowArea(pixels);
    MarkAsBeingErased(item, false);
}

}  // namespace runtime
