/*
 * Translates the runtime's fields and actions into what the program reads in the bound records.
 * During a conversation ReportEndedField runs after the input of each field; at its end
 * ReportEvent adds key and value, and ReportNextField may then fill in the place to resume. Both
 * field reports go through PlaceOf, so they name fields and table rows in the same way. The
 * cursor, the mouse and the pending event are read from shared state, so each report must run
 * before that state moves on.
 */
#include "runtime/core/converse/converse_report.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/table/field_order.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

/// The program knows no occurrence copies: it is told of the member, and of the table's row.
FieldPlace PlaceOf(Field field, int shownOccurrence) {
    const RepeatGroup group = RepeatGroupOf(field);
    // Rows count from 1 and include the scrolling: with top at 20, the third row shown is 23. An
    // occurrence of 0 counts as the first row, and a field outside a repeat group gets 0.
    return {.id = field.base().id(),
            .fieldNumber = static_cast<std::int16_t>(AssignFieldNumber(field)),
            .tabNumber = static_cast<std::int16_t>(GetTabIndex(field)),
            .occurrence =
                static_cast<std::int16_t>(group ? group.layout().top + std::max(shownOccurrence, 1) : 0)};
}

void DescribeEnded(Field field, int shownOccurrence) {
    ConverseRecord& record = BoundRecord();
    record.ended = PlaceOf(field, shownOccurrence);
    BoundControl().endedFieldName = field.attributes().name;

    // In this mode the row is 0 and the column counts from the field's head: cursor column 15 in a
    // field that starts at 12 gives 3.
    const Cell cell = record.isCursorWithinField()
                          ? Cell{0, Conversation().cursor.column - field.head().column}
                          : CellOf(field.head());
    record.endedRow = cell.row;
    record.endedColumn = cell.column;
}

/// Tab enters such a group on its current row, wherever the tab order would lead.
bool IsEnteredOnCurrentRow(Field field) {
    const RepeatGroup group = RepeatGroupOf(field);
    // A click picks its own row, and a field already in the group keeps the row that tabbing
    // reached. Neither is sent to the current row.
    return group.attributes().tabbing == RepeatTabbingType::OneRow && Conversation().clickedField == 0 &&
           RepeatGroupOf(CurrentField()) != group;
}

std::int16_t ValueOf(Action action) {
    if (action.is(ActionCode::MenuItem, ActionCode::ButtonKey)) return Pending().eventId;
    if (action.is(ActionCode::ControlEvent)) return Pending().eventValue;
    if (action.is(ActionCode::WindowSwitched) && Pending().key == event::kMenuSelected)
        return Pending().eventId;
    return action.has(ActionFlag::RawKey) ? BoundRecord().key : 0;
}

}  // namespace

void ReportEndedField(Field field, Action action) {
    // Id 0 stands for no field, so other actions fall through to the field that had the input.
    const Field reported(field.panel(), action.is(ActionCode::MouseReport) ? Mouse().reportedField : 0);
    if (reported) {
        DescribeEnded(reported, reported.occurrence());
    } else if (!field.isButton() || action.has(ActionFlag::RawKey) || action.is(ActionCode::WindowSwitched)) {
        // The row comes from the group's current occurrence here, not from the field as for a
        // mouse report.
        DescribeEnded(field, RepeatGroupOf(field).layout().currentOccurrence);
    }
}

void ReportNextField(Field field) {
    const int occurrence =
        IsEnteredOnCurrentRow(field) ? RepeatGroupOf(field).layout().currentOccurrence : field.occurrence();
    BoundRecord().next = PlaceOf(field, occurrence);
    BoundControl().nextFieldName = field.attributes().name;
    Conversation().cursor = CellOf(field.head());
    // Selecting comes last, because IsEnteredOnCurrentRow compares against the field that was
    // current before.
    SelectField(field.id());
}

void ReportEvent(Action action) {
    ConverseRecord& record = BoundRecord();
    // The value is taken before the key is replaced. A raw key of 300 thus ends as value 300 with
    // kRawKey as the key; the other order would lose it.
    record.eventValue = ValueOf(action);
    if (action.has(ActionFlag::RawKey)) record.key = event::kRawKey;
    if (action.is(ActionCode::InputError)) record.key = event::kInputError;

    // The mouse's cell replaces the field's cell that DescribeEnded stored. With the mouse at 12,
    // 30 and the origin at 10, 20 the program reads 2, 10.
    if (action.is(ActionCode::MouseReport)) {
        const Cell cell = MouseCell() - OriginOf(CurrentPanel());
        record.endedRow = cell.row;
        record.endedColumn = cell.column;
    }
    if (action.is(ActionCode::ControlEvent)) {
        // The call works on a local copy, and whatever it leaves there becomes the event value.
        std::int16_t value = record.eventValue;
        display::SendCustomControlEvent(value, Pending().eventValue, BoundControl().controlEventData);
        record.eventValue = value;
    }
}

}  // namespace runtime
