/*
 * Runs the input of a conversation in rounds: each prepares a field, takes input in it and works
 * out from the resulting action which field is next. ConverseLoop repeats this until an action
 * ends the conversation, and Conclude then completes the bound records. The record's next.id
 * carries the place from one round to the next, while Conversation() holds the cursor and the
 * clicked field. Without a field to take input, a round moves a bare cursor over the panel. The
 * records must be bound and the panel current beforehand.
 */
#include "runtime/core/converse/converse_loop.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_report.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/converse/start_field.h"
#include "runtime/core/converse/window_switch.h"
#include "runtime/core/items/group_input.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/repeat_input.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/help_line.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/table/tab_walk.h"

namespace runtime {
namespace {

Field ClickedField() {
    return {CurrentPanel(), Conversation().clickedField};
}

/// Nothing could end a conversation with a panel that has no return keys.
bool IsOnlyShown() {
    const WaitMode wait = BoundControl().wait;
    const bool hasReturnKeys = WordList(CurrentPanel().text(PanelText::ControlKeys))[0] != key::kNone;
    // The other wait modes go on to the loop even without return keys.
    return wait == WaitMode::NoInput || (wait == WaitMode::ForInput && !hasReturnKeys);
}

Cell StartCursor() {
    const ConverseRecord& record = BoundRecord();
    if (!record.cursorMode.has(CursorMode::StartAtCell)) return {};
    // Negative cells are kept while the mouse is captured. Otherwise they are raised to the
    // panel's edge: row -2, column 5 becomes row 0, column 5.
    if (IsMouseCapturedHere()) return {record.cursorRow, record.cursorColumn};
    return {std::max<int>(record.cursorRow, 0), std::max<int>(record.cursorColumn, 0)};
}

void SelectTextIfAsked(Field field) {
    const ConverseRecord& record = BoundRecord();
    const Usage usage = field.attributes().usage;
    const bool isMultiLine = usage == Usage::MultiLine || usage == Usage::MultiLineScrolling;
    if (record.positioning == StartPositioning::SelectText && field.is(ControlType::Edit) && isMultiLine) {
        // The record gives start and end, the control takes start and length: 4 and 10 become
        // start 4, length 6.
        display::SetEditSelection(field, {record.nextTop, record.nextOffset - record.nextTop});
    }
}

/// In a group the input may end on another field. That is left current, and the record's next field is
/// the one from which the action moves on.
Action TakeInputIn(Field field, Pass pass) {
    BoundRecord().next.id = field.id();
    Conversation().insertToggled = false;
    // The repeat group is asked for first, so a field that belongs to one never reaches the plain
    // group's input.
    if (const RepeatGroup group = RepeatGroupOf(field)) return RepeatGroupInput(group, pass == Pass::First);
    if (const Group group = GroupOf(field)) return GroupInput(group);
    // Later passes leave the selection alone, or it would be set again each time the user came
    // back to the field.
    if (pass == Pass::First) SelectTextIfAsked(field);
    return ProcessFieldInput(field);
}

Action ScrollAndFollow(Action action) {
    ScrollPanelWindow(action.code);
    const Field visible = FirstVisibleField();
    // The first visible field stands in for a clicked one, so that FieldAfter finds it through the
    // replaced code. If no field is visible, the scroll code stays, FieldAfter leads nowhere and
    // next.id keeps its value.
    Conversation().clickedField = visible.id();
    Conversation().scrolledAway = !visible;
    if (visible) action.code = ActionCode::GoToClickedField;
    return action;
}

Field PreviousTabStop(Field field) {
    const Field previous = PreviousTabField(field);
    // A group that tabbing does not walk through is entered backwards at its first input field,
    // not at the member that happens to precede in the tab order.
    if (GroupOf(previous).attributes().tabWithin != YesNo::No) return previous;
    const Field first = FirstGroupInputField(previous);
    return first ? first : previous;
}

/// Nothing when the action leads nowhere.
Field FieldAfter(Field field, Action action) {
    const Panel panel = field.panel();
    const bool movesVertically = panel.properties().cursorMovement == CursorMovement::Vertical;
    switch (action.code) {
        case ActionCode::GoToClickedField:
        case ActionCode::RowsMissing: return ClickedField();
        case ActionCode::NextField:
        case ActionCode::AutoSkip: return NextTabField(field);
        case ActionCode::PreviousField: return PreviousTabStop(field);
        case ActionCode::FirstField: return FieldAtTabIndex(panel, 1);
        case ActionCode::LastField: return FieldAtTabIndex(panel, TabOrderLength(panel));
        // Up and Down start from the cursor's cell, not from the field, and lead nowhere unless
        // the panel moves vertically.
        case ActionCode::Up: return movesVertically ? FieldAbove(Conversation().cursor) : Field();
        case ActionCode::Down: return movesVertically ? FieldBelow(Conversation().cursor) : Field();
        default: return {};
    }
}

/// A click on such a button is followed by the button's key, and that is what the program is to hear of.
bool YieldsToButtonKey(Action action, Field next) {
    return action.has(ActionFlag::RawKey) && BoundRecord().key == event::kMouseClick &&
           next.attributes().usage == Usage::ImmediateReturn;
}

/// Leaves the id of the field that comes next in the record.
Action ConverseField(Field start, Pass pass) {
    Action action = TakeInputIn(start, pass);
    // Group input may have made another member current, and that is the one to report. The start
    // field serves when nothing is current.
    const Field field = CurrentField() ? CurrentField() : start;
    // This must come before FieldAfter, which needs the replaced code and the new clicked field.
    if (action.has(ActionFlag::Scroll)) action = ScrollAndFollow(action);
    ReportEndedField(field, action);

    // The walk starts from the record's next field, which can differ from the field just reported.
    const Field next = FieldAfter(Field(field.panel(), BoundRecord().next.id), action);
    if (next) BoundRecord().next.id = next.id();
    // An empty action does not end the conversation, so the loop goes another round with the
    // button as next field.
    return YieldsToButtonKey(action, next) ? Action() : action;
}

Cell CursorAfter(Action action) {
    const PanelGeometry geometry = CurrentPanel().geometry();
    // The total size counts where there is one, so the cursor can reach parts that are scrolled
    // out. With a total width of 132 in a width of 80, the last column is 131.
    const int width = geometry.totalWidth != 0 ? geometry.totalWidth : geometry.width;
    const int height = geometry.totalHeight != 0 ? geometry.totalHeight : geometry.height;
    const Cell cursor = Conversation().cursor;
    switch (action.code) {
        // The comparison yields 0 or 1, which is the step: column 5 goes to 4, and column 0 stays.
        case ActionCode::Left: return cursor - Cell{0, cursor.column > 0};
        case ActionCode::Right: return cursor + Cell{0, cursor.column < width - 1};
        case ActionCode::Up: return cursor - Cell{cursor.row > 0, 0};
        case ActionCode::Down: return cursor + Cell{cursor.row < height - 1, 0};
        // The mouse cell is made relative to the panel, as the cursor is.
        case ActionCode::MoveToClickedCell: return MouseCell() - OriginOf(CurrentPanel());
        case ActionCode::GoToClickedField: return ClickedField() ? CellOf(ClickedField().head()) : cursor;
        default: return cursor;
    }
}

Action ConverseBareWindow() {
    ShowFieldHelpLine({});
    display::FocusPanelWindow();
    const Action action = NextAction();
    Conversation().cursor = CursorAfter(action);
    if (action.has(ActionFlag::Scroll)) {
        ScrollPanelWindow(action.code);
        // After a scroll the old cell may be out of view, so the cursor starts again at the first
        // cell shown.
        Conversation().cursor = FirstShownCellOf(CurrentPanel());
    }
    return action;
}

void Conclude(Action action, bool inField) {
    ReportEvent(action);
    if (action.is(ActionCode::WindowSwitched)) CompleteWindowSwitch();

    ConverseRecord& record = BoundRecord();
    // A bare window has no next field to describe, so the record's next place stays as it was.
    if (const Field next{CurrentPanel(), record.next.id}; inField && next) ReportNextField(next);
    // ReportNextField moves the cursor to the next field's head, so the cursor is copied after it.
    record.cursorRow = Conversation().cursor.row;
    record.cursorColumn = Conversation().cursor.column;
    Conversation().scrolledAway = false;
    display::ForgetCaretPosition();
}

}  // namespace

Action ConverseLoop() {
    Conversation().cursor = StartCursor();
    if (IsOnlyShown()) {
        // The panel is prepared once although no input follows. The records get no report of an
        // end.
        PrepareConverseInput(Pass::First);
        return {};
    }

    for (Pass pass = Pass::First;; pass = Pass::Later) {
        const Field field = PrepareConverseInput(pass);
        const Action action = field ? ConverseField(field, pass) : ConverseBareWindow();
        if (action.endsConversation()) {
            Conclude(action, bool{field});
            return action;
        }
    }
}

}  // namespace runtime
