#include "runtime/window/device/device_marks.h"

#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/mnemonic_text.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

printer::DeviceArea AreaOf(const RECT& rect) {
    return {rect.left, rect.top, WidthOf(rect), HeightOf(rect)};
}

int CurrentAscent(HDC context) {
    const FontSelection font(context);
    return TextMetricsOf(context).tmAscent;
}

void DrawDisc(HDC context, RECT square, int inset, Ink fill) {
    ::InflateRect(&square, -inset, -inset);
    const auto pen = common::Select(context, GetColorPen(ink::kBlack.color, ink::kBlack.part));
    const auto brush = common::Select(context, GetColorBrush(fill.color, fill.part));
    ::Ellipse(context, square.left, square.top, square.right, square.bottom);
}

/// Unlike its bitmap, this leaves the corners of the square alone.
void DrawRoundButton(HDC context, const RECT& square, bool checked) {
    const int ringInset = WidthOf(square) / 10;
    DrawDisc(context, square, ringInset, ink::kWhite);
    if (checked) DrawDisc(context, square, ringInset + WidthOf(square) / 5, ink::kBlack);
}

void DrawMark(HDC context, Field field, const RECT& square, ColorNumber color, bool checked) {
    if (field.is(ControlType::CheckBox)) return printer::vmt_DoCheckBox(context, AreaOf(square), checked);
    if (GetColorBrush(color, ColorPart::Background) == GetHollowBrush()) {
        return DrawRoundButton(context, square, checked);
    }
    const int file = OpenLegacyFile(checked ? "ron.bmp" : "roff.bmp");
    if (file != HFILE_ERROR) printer::vmt_DoRadioButton(context, AreaOf(square), file, checked);
}

/// As the button's control shows it on the screen.
ShownCaption CaptionOf(Field field) {
    return ShowCaption(ConvertMnemonicText(common::Trimmed(field.text(FieldText::Caption))));
}

}  // namespace

void DrawBitmapFileOnDevice(const std::string& name, HDC context, const RECT& rect) {
    const int file = OpenLegacyFile(name);
    if (file != HFILE_ERROR) printer::vmt_DoBitmap(context, AreaOf(rect), file);
}

void DrawCheckRadioOnDevice(Field field, bool checked) {
    const ColorNumber color = ResolveItemColor(GetFieldColor(field));
    CellArea area = AreaInWindow(field);
    const Canvas canvas;
    const int side = CurrentAscent(canvas);
    const POINT corner = PixelsOfCell(area.row, area.column);
    const RECT square{corner.x, corner.y, corner.x + side, corner.y + side};

    const int markColumns =
        std::max(ScaleNumber(side * 3 / 2, kColumnsPerMeasure, ColumnsToPixels(kColumnsPerMeasure)), 1);
    area.column += markColumns;
    area.width -= markColumns * kTenths;
    const ShownCaption caption = CaptionOf(field);
    PaintCellText(area, caption.text, {.color = color});
    if (caption.underlined)
        UnderlineMnemonic(area.row, area.column, caption.text, *caption.underlined, color);
    DrawMark(canvas, field, square, color, checked);
}

}  // namespace runtime::display
