#include "runtime/core/items/static_drawing.h"

#include <string>

#include "runtime/core/seams/printer_services.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/view/panel_geometry.h"

namespace runtime {
namespace {

void MarkAsBeingErased(StaticItem item, bool marked) {
    StaticAttributes attributes = item.attributes();
    attributes.type = WithErasedMark(attributes.type, marked);
    item.setAttributes(attributes);
}

display::TextStyle TextStyleOf(const StaticAttributes& attributes) {
    if (attributes.flags.has(StaticFlag::PrinterEscape)) return display::TextStyle::PrinterEscape;
    if (attributes.type == StaticType::AlignedText) return display::TextStyle::Aligned;
    return attributes.type == StaticType::MultiLineText ? display::TextStyle::MultiLine
                                                        : display::TextStyle::Plain;
}

}  // namespace

void DrawStatic(StaticItem item) {
    const StaticAttributes attributes = item.attributes();
    if (IsBeingErased(attributes.type)) return;
    const display::CellArea area = AreaInWindow(item.panel(), item.layout());
    const ColorNumber color = ResolveItemColor(attributes.color);
    const std::string text(common::Trimmed(item.text()));
    SelectItemFont(item.layout().fontId);

    if (attributes.type == StaticType::Line) {
        const auto character = common::Load<std::uint8_t>(item.record().part(Part::Variable));
        DrawLineCells(area, character, color, attributes.flags.has(StaticFlag::Line3D));
        return;
    }
    const Justify justify = AwayFromLeftEdge(attributes.justify);
    display::PaintCellText(
        area, text, {.color = color, .style = TextStyleOf(attributes), .justify = justify, .isStatic = true});
    printer::vmt_PreviewFindStatic(item, text);
}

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
