/*
 * Records what the runtime draws instead of painting it, so that a test can read it back. Texts,
 * marks, borders and group titles go into a map of cells, while the caret, the message line and
 * the invalidations go into one `Screen`. `DrawnAt`, `DrawnFor` and `ShownText` read the same map
 * that `PaintCellText` and its neighbours fill, through `ItemAt`. What leaves no trace for a test
 * to check does nothing here.
 */
#include "runtime/core/seams/display/drawing.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/records/current.h"
#include "tests/runtime/support/scripted_screen.h"

using namespace runtime;

namespace {

struct Drawings {
    // The key holds the window's id, so the same row and column in two windows are two items.
    std::map<std::tuple<WindowId, int, int>, support::DrawnItem> items;
    support::Screen screen;
} state;

// Creates a blank item for a cell that has none, so reading a cell where nothing was drawn gives
// an empty text, not an error.
support::DrawnItem& ItemAt(int row, int column) {
    return state.items[{CurrentWindow().id(), row, column}];
}

}  // namespace

namespace support {

const DrawnItem& DrawnAt(int row, int column) {
    return ItemAt(row, column);
}

// Finds the item by the field's first cell, which works because texts and borders are recorded
// under the row and column of their area.
const DrawnItem& DrawnFor(FieldId id) {
    const display::CellArea area = AreaInWindow(Field(CurrentPanel(), id));
    return DrawnAt(area.row, area.column);
}

std::string ShownText(FieldId id) {
    // A field without a control of its own has its text in the drawn items; the others have it in
    // the control's model.
    const bool isDrawn = Field(CurrentPanel(), id).is(ControlType::Drawn);
    return std::string(common::Trimmed(isDrawn ? DrawnFor(id).text : ControlOf(id).text));
}

Screen& TheScreen() {
    return state.screen;
}

}  // namespace support

namespace runtime::display {

void AcquireWindowDC() {}
void ReleaseWindowDC() {}

bool IsPaintingOnDevice() {
    return false;
}

void EraseWindowBackground() {
    // Items of other windows stay, as erasing one background does not touch them.
    std::erase_if(state.items,
                  [](const auto& item) { return std::get<0>(item.first) == CurrentWindow().id(); });
}

void FillWindowArea(PixelArea, ColorNumber) {}

void FillCellArea(CellArea area, int, ColorNumber) {
    state.screen.lastFilled = area;
}

void InvalidateWindowArea(std::optional<PixelArea> area) {
    ++state.screen.invalidations;
    state.screen.lastInvalidated = area;
}

void PaintCellText(CellArea area, std::string_view text, const TextLook& look) {
    support::DrawnItem& item = ItemAt(area.row, area.column);
    // Assigned even when empty: painting a text without a mark removes the old one. With a mark,
    // the text and look below it are kept.
    item.mark = look.mark;
    if (look.mark) return;
    item.text = text;
    item.look = look;
    // New text has no underline until `UnderlineMnemonic` is called after it.
    item.underlined.reset();
}

void UnderlineMnemonic(int row, int column, std::string_view, std::size_t index, ColorNumber) {
    ItemAt(row, column).underlined = index;
}

int TextWidthInTenths(std::string_view text, FontId) {
    return static_cast<int>(text.size()) * kTenths;
}

int MeasureTextTenths(std::string_view caption, FontId font) {
    // Tildes only announce a mnemonic and take no room: "S~ave" is four characters wide.
    return TextWidthInTenths(caption, font) - static_cast<int>(std::ranges::count(caption, '~')) * kTenths;
}

void DrawVerticalLine(CellArea, ColorNumber, bool) {}
void DrawHorizontalLine(CellArea, ColorNumber, bool) {}
void DrawBoxCharacter(int, int, std::uint8_t, ColorNumber) {}

void DrawItemBorder(FramedItem, CellArea area, BorderType style, ColorNumber) {
    ItemAt(area.row, area.column).border = style;
    // Counted so that a test can tell a border drawn again from one left alone.
    ++ItemAt(area.row, area.column).bordersDrawn;
}

void EraseItemBorder(FramedItem, CellArea area, BorderType) {
    ItemAt(area.row, area.column).border = BorderType::None;
}

void DrawCheckRadioOnDevice(Field, bool) {}

void DrawGroupTitle(int row, int column, std::string_view title, BorderType) {
    ItemAt(row, column).text = title;
}

void EraseGroupTitle(int row, int column, std::string_view, BorderType) {
    ItemAt(row, column).text.clear();
}

void DrawMessageLine(std::string_view text, bool) {
    state.screen.messageLine = text;
}

/// Each character is one cell wide.
bool PlaceFieldCaret(CellArea area, CaretText text, CursorShape shape) {
    const std::string_view before = text.text.substr(0, text.position);
    // Widths are in tenths of a cell. With four characters before it, the caret finds no room in
    // an area four cells wide; at the start of the text it is always accepted.
    if (static_cast<int>(before.size()) * kTenths >= area.width && !before.empty()) return false;
    state.screen.beforeCaret = before;
    state.screen.caretShape = shape;
    return true;
}

int CharIndexAtMouse(CellArea area, std::string_view text, Justify) {
    // A click beyond the text means its end: five cells into "abc" gives 3.
    return std::min<int>(MouseCell().column - area.column, text.size());
}

void ForgetCaretPosition() {
    state.screen.beforeCaret.reset();
}

}  // namespace runtime::display
