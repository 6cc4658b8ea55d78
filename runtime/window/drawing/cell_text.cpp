// The texts of statics and of the fields that the runtime draws itself.
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/device/device.h"
#include "runtime/window/device/pass_through.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

struct TextBox {
    /// What is filled, and what the text is clipped to.
    RECT rect;
    /// Of the text, from the corner of its cell.
    POINT offset;
};

/// A text as it goes to the system.
struct TextRun {
    // Only a view into the text being painted, which must outlive the run.
    std::string_view text;
    POINT start;
    RECT rect;
    ColorNumber color;
};

/// An aligned static stands level with the text of a field that has the default border.
bool IsTall(const TextLook& look) {
    return look.border == BorderType::Default || look.border == BorderType::Line ||
           look.style == TextStyle::Aligned;
}

// The height of an area that gives none. Only the default and the thin 3-D border follow a
// measured combo box; all others go by the usual line heights.
int OneLineHeight(const TextLook& look) {
    const int comboHeight = GetComboBoxHeight();
    if (comboHeight == 0 || (look.border != BorderType::Default && look.border != BorderType::Thin3D)) {
        return TenthRowsToPixels(HeightInTenths(IsTall(look) ? kTallLineHeight : kLineHeight));
    }
    // What the border takes of the combo box's height. With a box of 21, a default border in the
    // flat look leaves 20, and a thin 3-D border 19.
    const int border = look.border == BorderType::Thin3D ? 2 : GetThreeDLook() == ThreeDLook::Flat ? 1 : 0;
    return ScaleToDeviceY(ScaleToScreenY(comboHeight - border));
}

// The height has to be settled before the border is taken off, or a one-line area would shrink
// from nothing.
TextBox TextBoxOf(CellArea area, const TextLook& look) {
    TextBox box{PixelsOfArea(area), {}};
    if (area.height == 0) box.rect.bottom += OneLineHeight(look);
    if (IsTall(look)) {
        const bool in3D = HasFull3DLook();
        const int border = in3D ? 2 : 1;
        // Tall texts without the default border lose room above and below, but keep their full
        // width and start at the left side.
        const bool hasSides = look.border == BorderType::Default;
        ::InflateRect(&box.rect, hasSides ? -ScaleToDeviceX(border) : 0, -ScaleToDeviceY(border));
        // Counted from the cell's corner and not from the shrunken rectangle. With the default
        // border that is 3 across and 3 down in 3-D, 2 across and 4 down otherwise.
        box.offset = {hasSides ? ScaleToDeviceX(border + 1) : 0, ScaleToDeviceY(in3D ? 3 : 4)};
    } else if (look.border == BorderType::Old3D) {
        ++box.rect.right;
        ++box.rect.bottom;
    }
    return box;
}

// Justifies the whole text first, even where only a marked part of it is painted, so that the part
// lands exactly on the letters already there.
TextRun LayOutText(HDC context, CellArea area, std::string_view text, const TextLook& look) {
    const TextBox box = TextBoxOf(area, look);
    const POINT corner = PixelsOfCell(area.row, area.column);
    const JustifiedText justified =
        JustifyText(context, text, look.justify, WidthOf(box.rect) - box.offset.x);
    TextRun run{justified.text,
                {corner.x + box.offset.x + justified.offset, corner.y + box.offset.y},
                box.rect,
                look.color};
    if (!look.mark) return run;

    const auto widthUpTo = [&](std::size_t end) { return TextExtent(context, SubText(text, 0, end)).cx; };
    const std::size_t start = common::AsLength(look.mark->start);
    run.text = SubText(text, start, common::AsLength(look.mark->length));
    // Justifying may have skipped characters at the front. With 2 skipped and a mark from 5, the
    // start moves right by the width of the characters 2 to 4.
    run.start.x += widthUpTo(start) - widthUpTo(justified.skipped);
    // A mark that runs out of the box is cut to it. One that lies wholly outside leaves an empty
    // rectangle, for which PaintText draws nothing.
    run.rect.left = std::max(run.rect.left, run.start.x);
    run.rect.right = std::min(run.rect.right, run.start.x + TextExtent(context, run.text).cx);
    ::InflateRect(&run.rect, 0, -box.offset.y);
    run.color = look.mark->color;
    return run;
}

/// A text's own background is always a solid colour. Option "?RGB" asks for the brush, which may be
/// dithered: with 1 for statics, from 2 on for all.
bool NeedsBrush(const TextLook& look) {
    constexpr int kLevelForBrush = 2;
    // Read at the first call only; a later change of the option has no effect while the program
    // runs.
    static const int level = ParseNumber(GetOption("?RGB").value_or(""));
    return IsPaintingOnDevice() || level + (look.isStatic ? 1 : 0) >= kLevelForBrush;
}

void DrawWrapped(HDC context, std::string_view text, RECT rect, Justify justify) {
    const UINT alignment = justify == Justify::Right    ? DT_RIGHT
                           : justify == Justify::Centre ? DT_CENTER
                                                        : DT_LEFT;
    // The system would otherwise take an ampersand for a mnemonic, hence DT_NOPREFIX below.
    if (!text.empty())
        ::DrawTextA(context, text.data(), text.size(), &rect, DT_NOPREFIX | DT_WORDBREAK | alignment);
}

void PaintText(CellArea area, std::string_view text, const TextLook& look) {
    const Canvas canvas;
    const FontSelection font(canvas);
    const TextRun run = LayOutText(canvas, area, text, look);
    if (::IsRectEmpty(&run.rect)) return;

    const ColorNumber color = ResolveWindowColor(run.color);
    // A marked part is placed by its offset in a single line, so it is never wrapped.
    const bool wraps = look.style == TextStyle::MultiLine && !look.mark;
    // Letting the text call fill its own rectangle paints background and letters in one go. It
    // cannot do so for wrapped text, and must not for a transparent background, which would come
    // out solid.
    const bool fillsItself =
        !wraps && !NeedsBrush(look) && GetColorBrush(color, ColorPart::Background) != GetHollowBrush();
    if (!fillsItself) FillRectWithColor(canvas, run.rect, color);
    // A device's wide lines reach into the area that has just been filled.
    if (IsPaintingOnDevice() && look.border != BorderType::None && look.border != BorderType::Line) {
        // With a fill of 0, so that the border does not cover the area again. The text comes after
        // it.
        DrawItemBorder({}, area, look.border, 0);
    }

    // Also sets the background colour that ETO_OPAQUE fills with. The transparent mode only keeps
    // the letters from painting their own background.
    SetTextColors(canvas, color);
    ::SetBkMode(canvas, TRANSPARENT);
    if (wraps) return DrawWrapped(canvas, text, run.rect, look.justify);
    ::ExtTextOutA(canvas, run.start.x, run.start.y, ETO_CLIPPED | (fillsItself ? ETO_OPAQUE : 0), &run.rect,
                  run.text.data(), run.text.size(), nullptr);
}

}  // namespace

void PaintCellText(CellArea area, std::string_view text, const TextLook& look) {
    if (area.width == 0) return;
    // A printer's command is sent on paper, shown as plain text in the editor, and left out on any
    // other screen.
    if (look.style == TextStyle::PrinterEscape) {
        if (IsPaintingOnDevice()) return SendPrinterPassThrough(Canvas(), text);
        if (!hooks::IsEditorBuild()) return;
    }
    // The lengthened copy lives only until this call returns, so nothing below may keep the view.
    PaintText(area, text.size() == 1 ? std::string(text) + ' ' : text, look);
}

// Must measure with the same font as the text itself, or the line would miss its letter. In a font
// 16 pixels high it lies 15 below the cell's top.
void UnderlineMnemonic(int row, int column, std::string_view text, std::size_t index, ColorNumber color) {
    const Canvas canvas;
    const FontSelection font(canvas);
    const POINT corner = PixelsOfCell(row, column);
    const int y = corner.y + CurrentFontHeight() - 1;
    const int left = corner.x + TextExtent(canvas, SubText(text, 0, index)).cx;
    const int right = left + TextExtent(canvas, SubText(text, index, 1)).cx;
    DrawLines(canvas, {ResolveWindowColor(color)}, {{left, y}, {right, y}});
}

}  // namespace runtime::display
