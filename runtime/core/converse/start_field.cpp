/*
 * Decides which field gets the focus before input is taken, and where the cursor stands.
 * PrepareConverseInput first settles whether a field is wanted at all. ChooseField then tries the
 * field under the cursor if the record asks for that, next the field that the record names, and
 * last the tab order. The outcome is left in the shared conversation state, in the window's
 * definition and in the current field, which the input code goes by.
 */
#include "runtime/core/converse/start_field.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/table/field_order.h"
#include "runtime/fields/table/field_table.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

bool Asks(CursorMode mode, Pass pass) {
    return pass == Pass::First && BoundRecord().cursorMode.has(mode);
}

// The first of these that is given wins: id, tab number, field number, name. A nonzero id is not
// looked up here, so the caller has to test the field that it gets.
Field NamedStartField(Panel panel) {
    const FieldPlace place = BoundRecord().next;
    if (place.id != 0) return {panel, place.id};
    if (const Field field = FieldAtTabIndex(panel, place.tabNumber)) return field;
    if (const Field field = FieldWithNumber(panel, place.fieldNumber)) return field;
    return FindFieldByName(panel, BoundControl().nextFieldName);
}

bool CanStartOn(Field field, Pass pass) {
    const RepeatGroup group = RepeatGroupOf(field);
    // A clicked member of a repeat group is accepted without any test of its protection.
    if (group && field.id() == Conversation().clickedField) return true;

    const int tableRow = BoundRecord().next.occurrence;
    if (!group || pass != Pass::First || tableRow <= 0) return CanTakeFocus(field);
    // The occurrence counts rows of the whole table, while protection is asked for by row relative
    // to the top one. With the top at 10, occurrence 12 is looked up as row 2.
    const Protection protection = GetFieldProtection(field, tableRow - group.layout().top);
    return protection != Protection::DisplayOnly && protection != Protection::Greyed &&
           protection != Protection::Hidden;
}

/// The first field behind this place of the tab order that can take the focus, wrapping round once.
Field FirstTabStopAfter(Panel panel, int index) {
    const int length = TabOrderLength(panel);
    for (int step = 0; step < length; ++step) {
        // Tab places count from 1. With five places and index 3 the order is 4, 5, 1, 2, 3, so the
        // starting field itself is tried last; index 0 starts at place 1.
        const Field field = FieldAtTabIndex(panel, (index + step) % length + 1);
        if (field && CanTakeFocus(field)) return field;
    }
    return {};
}

/// Moves the cursor to match.
Field ChooseField(Panel panel, Pass pass) {
    Cell& cursor = Conversation().cursor;
    if (Asks(CursorMode::StartAtCell, pass)) {
        const Field field = FieldAtCell(OriginOf(panel) + cursor, HitBy::Cursor);
        if (field && CanTakeFocus(field)) return field;
    }

    Field field = NamedStartField(panel);
    if (!field || !CanStartOn(field, pass)) field = FirstTabStopAfter(panel, field ? GetTabIndex(field) : 0);
    if (field) {
        cursor = CellOf(field.head());
        if (pass == Pass::First && BoundRecord().isCursorWithinField())
            cursor.column += BoundRecord().cursorColumn;
    } else if (pass == Pass::First && !Asks(CursorMode::StartAtCell, pass)) {
        // In later passes, or when the record asked for a certain cell, the cursor stays where it
        // was.
        cursor = FirstShownCellOf(panel);
    }
    return field;
}

}  // namespace

Field PrepareConverseInput(Pass pass) {
    const Panel panel = CurrentPanel();
    const bool wantsField =
        TabOrderLength(panel) > 0 && !IsMouseCapturedHere() && !Asks(CursorMode::NoField, pass);
    const Field field = wantsField ? ChooseField(panel, pass) : Field();

    CurrentWindow().definition().noFieldMode = !field;
    // A click counts only while its own field is the one chosen. Otherwise it is dropped here, so
    // that later steps don't act on it.
    if (field.id() != Conversation().clickedField) Conversation().clickedField = 0;
    // Without a field to scroll to, the panel is scrolled to the cursor instead. The cursor is
    // relative to the panel, hence the added origin.
    if (!SelectField(field.id())) {
        SelectNoField();
        AutoScrollPanel(OriginOf(panel) + Conversation().cursor);
    }
    return field;
}

}  // namespace runtime
