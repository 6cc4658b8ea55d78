/*
 * Draws the text under edit and keeps its caret visible. DrawingForInput settles colour,
 * justification and scroll offset once, and that drawing then travels with the EditedText, so
 * later redraws and mouse positions use the same offset. PlaceEntryCaret changes the offset when
 * the cursor would be out of sight, and scrolls the whole repeat group along where its rows move
 * together. Once the input has gone, DrawEntryAtRest works the drawing out again for display.
 */
#include "runtime/fields/editing/entry_view.h"

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/drawing/highlight.h"
#include "runtime/fields/editing/caret.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_rules.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

/// Whether all rows of the field's repeat group scroll sideways together.
bool ScrollsWithGroup(Field field) {
    return field.is(ControlType::Drawn) && RepeatGroupOf(field).layout().scrollsSideways();
}

/// 0 when the field has none, or its group's takes its place.
ColorNumber OwnFocusColor(Field field) {
    // The group's focus colour wins, so a field in such a group shows neither a colour nor a
    // border of its own for the focus.
    return GroupFocusColor(field) != 0 ? 0 : GetFocusColor(field.attributes().focusColor);
}

bool FocusColorsBorder(Field field) {
    return OwnFocusColor(field) != 0 && field.attributes().border == BorderType::Default;
}

FieldDrawing DrawingFor(Field field, JustifyFor use) {
    const ColorNumber groupColor = GroupFocusColor(field);
    FieldDrawing drawing;
    // A negative offset counts as 0, the start of the text.
    drawing.firstShown =
        ScrollsWithGroup(field) ? std::max<int>(RepeatGroupOf(field).layout().horizontalOffset, 0) : 0;
    drawing.color = groupColor != 0 ? groupColor : ResolveItemColor(GetFieldColor(field));
    drawing.justify = EffectiveJustify(field, use);
    return drawing;
}

void Draw(Field field, std::string_view text, FieldDrawing drawing, bool withBorder) {
    // The drawing is a copy, so the caller's keeps its own border setting.
    drawing.withBorder = withBorder;
    SelectItemFont(field.layout().fontId);
    DrawFieldByType(field, text, drawing);
}

void ScrollEntryTo(Field field, EditedText& edited, int position) {
    edited.drawing.firstShown = position;
    if (ScrollsWithGroup(field)) {
        const CurrentObjectsKeeper keeper;
        // Both offsets must change together: PendingEditText::hasRowMoved() compares them, and a
        // difference would keep the editor from storing the text.
        RepeatGroupOf(field).layout().horizontalOffset = BoundRecord().nextOffset = position;
        SyncRepeatGroupDisplay(RepeatGroupOf(field));
    }
    DrawEntry(field, edited);
}

/// Where there is no room for the caret behind the text, it stands on the last character.
int CaretPosition(const EditedText& edited, int length, CursorShape shape) {
    // Only the caret's place is worked out here; the cursor itself does not change. In a centred
    // "abc" with the cursor at 3, a block stands on 2, while a vertical bar may stand behind the
    // text at 3 if the field is longer.
    const bool endsAtEdge = edited.drawing.justify != Justify::None && shape != CursorShape::VerticalBar;
    const int end = endsAtEdge ? static_cast<int>(common::TrimmedLength(edited.text)) : length;
    return edited.cursor >= end ? std::max(edited.cursor - 1, 0) : edited.cursor;
}

std::string ShownText(Field field, const EditedText& edited) {
    // Masked here, so that the caret and the mouse are measured against the characters that the
    // user sees.
    return MaskedIfSecure(field, SubText(edited.text, edited.drawing.firstShown));
}

bool PlaceCaret(Field field, const EditedText& edited, int position, CursorShape shape) {
    const std::string shown = ShownText(field, edited);
    // The caret counts from the first character shown: position 7 with 4 scrolled away is 3.
    const display::CaretText text{shown, position - edited.drawing.firstShown, edited.drawing.justify};
    SelectItemFont(field.layout().fontId);
    return AutoScrollPanel(WindowCellOf(field), {text, field.layout().width, shape}).caretFits;
}

}  // namespace

FieldDrawing DrawingForInput(Field field) {
    FieldDrawing drawing = DrawingFor(field, JustifyFor::Input);
    if (const ColorNumber focusColor = OwnFocusColor(field)) drawing.color = focusColor;
    return drawing;
}

void DrawEntry(Field field, const EditedText& edited) {
    Draw(field, edited.text, edited.drawing, false);
}

void DrawEntryInFocusColor(Field field, const EditedText& edited) {
    // The border is drawn on entry and on leaving, while DrawEntry leaves it out for the redraws
    // after each key.
    Draw(field, edited.text, edited.drawing, FocusColorsBorder(field));
}

void PlaceEntryCaret(Field field, EditedText& edited, int length) {
    const CursorShape shape = GetCursorShape(field);
    const int position = CaretPosition(edited, length, shape);
    // Must come first, since PlaceCaret() needs a position that is not left of the first character
    // shown.
    if (position < edited.drawing.firstShown) ScrollEntryTo(field, edited, position);
    // Scrolls one character at a time until the caret fits. The second condition ends the loop in
    // a field too narrow for it, with the cursor's character shown first.
    while (!PlaceCaret(field, edited, position, shape) && edited.drawing.firstShown < position) {
        ScrollEntryTo(field, edited, edited.drawing.firstShown + 1);
    }
}

int PositionAtMouse(Field field, const EditedText& edited) {
    const Cell cell = WindowCellOf(field);
    const display::CellArea area{cell.row, cell.column, field.layout().width, field.layout().height};
    SelectItemFont(field.layout().fontId);
    // The mouse gives an index within the shown part: 3 with 4 characters scrolled away is
    // position 7.
    return edited.drawing.firstShown +
           display::CharIndexAtMouse(area, ShownText(field, edited), edited.drawing.justify);
}

void DrawEntryAtRest(Field field, std::string_view text) {
    Draw(field, text, DrawingFor(field, JustifyFor::Display), FocusColorsBorder(field));
    // Comes after the text, which would otherwise be drawn over the highlight.
    RedrawHighlight(field);
}

}  // namespace runtime
