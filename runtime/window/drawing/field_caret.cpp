// Between the characters of a field that the runtime draws and their pixels: for the caret and the mouse.
#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/input/converse_wait.h"

namespace runtime::display {
namespace {

constexpr int kCaretWidth = 8;
constexpr int kBarWidth = 2;

struct Caret {
    SIZE size;
    /// From the corner of the field's first cell, at the start of the text.
    POINT offset;
};

Caret CaretFor(CursorShape shape) {
    const Field field = CurrentField();
    if (!field || CurrentWindow().definition().noFieldMode)
        return {{kCaretWidth, 1}, {0, RowsToPixels(1) - 1}};

    const int height = CurrentFontHeight();
    Caret caret{{kCaretWidth, 1}, {0, height - 1}};
    if (shape == CursorShape::Block) caret = {{kCaretWidth, height}, {}};
    if (shape == CursorShape::VerticalBar) caret = {{kBarWidth, height}, {}};
    if (field.attributes().border == BorderType::Default) {
        caret.offset.x = HasFull3DLook() ? 3 : 2;
        caret.offset.y += 4;
    }
    return caret;
}

/// Where the character at the position begins, in a text that is laid out in this many pixels.
int PixelsBefore(CaretText text, int width) {
    const ReferenceDC context;
    const FontSelection font(context);
    const JustifiedText shown = JustifyText(context, text.text, text.justify, width);
    const std::string_view before = text.text.substr(0, common::AsLength(text.position));
    return shown.offset + TextExtent(context, before.substr(std::min(shown.skipped, before.size()))).cx;
}

}  // namespace

bool PlaceFieldCaret(CellArea area, CaretText text, CursorShape shape) {
    const HWND window = CurrentWindowHandle();
    if (!window) return true;
    if (shape == CursorShape::None) UnplaceCaret(true);
    // The focus may bring messages that select another font, so the measuring comes first.
    const Caret caret = CaretFor(shape);
    const bool isJustified = text.justify != Justify::None;
    const int width = TenthColumnsToPixels(area.width) - 2 * caret.offset.x;
    const int wanted = PixelsBefore(text, width);

    if (!WaitLeavesFocusAlone() && Pending().fieldClick == 0 && !CheckTabFocus()) ::SetFocus(window);
    if (shape == CursorShape::None) return true;

    const int last = width - caret.size.cx;
    if (!isJustified && text.position != 0 && wanted > last) return false;
    const int x = isJustified ? std::min(wanted, last) : wanted;
    const POINT corner = PixelsOfCell(area.row, area.column);
    MoveCaret(window, {corner.x + caret.offset.x + x, corner.y + caret.offset.y}, caret.size);
    return true;
}

void ForgetCaretPosition() {
    UnplaceCaret(false);
}

int CharIndexAtMouse(CellArea area, std::string_view text, Justify justify) {
    const ReferenceDC context;
    const FontSelection font(context);
    const JustifiedText shown = JustifyText(context, text, justify, TenthColumnsToPixels(area.width));
    const int mouse = ScaleNumber(Mouse().x, ColumnsToPixels(kColumnsPerMeasure),
                                  CurrentWindow().cellWidth() * kColumnsPerMeasure);
    const int target = mouse - ColumnsToPixels(area.column) - shown.offset;

    std::size_t index = 0;
    while (index < shown.text.size() && TextExtent(context, shown.text.substr(0, index + 1)).cx <= target)
        ++index;
    if (justify != Justify::None) index = std::min(index + 1, shown.text.size());
    return shown.skipped + index;
}

}  // namespace runtime::display
