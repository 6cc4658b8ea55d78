/*
 * Runs the input of a repeat group until the focus leaves it or the conversation ends. On entry
 * the group is scrolled to the row or position that the bound record asks for. Then each turn
 * takes input in one field, turns the resulting action into a `Move`, and scrolls the group if the
 * target is out of view. The bound record carries the current field and the scroll position
 * between these steps, so the group's top and the record's `nextTop` are brought into line after
 * each move. On leaving, the action is adjusted so that the caller can carry on from the right
 * field.
 */
#include "runtime/core/repeat/repeat_input.h"

#include <utility>

#include "runtime/core/converse/classify_key.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/items/group_input.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/adjacent_occurrence.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/repeat/repeat_scrolling.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/table/tab_walk.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

/// Makes the record's table row the current occurrence. Answers the top that shows it, if it is not shown.
std::optional<int> GoToWantedRow(RepeatGroup group) {
    // With top 20 and 10 shown occurrences, wanted occurrence 25 needs no scrolling and becomes
    // the fifth. Occurrence 15 gives top 14 and becomes the first shown; 35 gives top 25 and
    // becomes the tenth.
    RepeatLayout& layout = group.layout();
    FieldPlace& wanted = BoundRecord().next;
    std::optional<int> top;
    if (wanted.occurrence <= layout.top) {
        top = wanted.occurrence - 1;
    } else if (wanted.occurrence > layout.top + layout.shownOccurrences()) {
        // `wanted` refers to the bound record, so a number past the end of the table is corrected
        // there too.
        wanted.occurrence = std::min<int>(wanted.occurrence, layout.rows * layout.columns);
        top = std::max(wanted.occurrence - std::max(layout.shownOccurrences(), 1), 0);
    }
    layout.currentOccurrence = wanted.occurrence - top.value_or(layout.top);
    return top;
}

/// Afterwards the group and the bound record agree on how far it is scrolled.
void PositionOnEntry(RepeatGroup group, bool firstPass) {
    ConverseRecord& record = BoundRecord();
    // A copy, because `GoToWantedRow` changes the current occurrence that is compared with it
    // below.
    const RepeatLayout before = group.layout();
    const auto top = firstPass && record.next.occurrence > 0 ? GoToWantedRow(group) : std::nullopt;
    // The row that was current before loses its hold colour when another takes its place.
    if (before.currentOccurrence != 0 && before.currentOccurrence != group.layout().currentOccurrence) {
        ShowHoldColor(CurrentField(), before.currentOccurrence, GroupColoring::Normal);
    }

    if (top || (firstPass && record.positioning == StartPositioning::ScrollGroup)) {
        record.nextTop = std::max(top.value_or(record.nextTop), 0);
        record.nextOffset = std::max<int>(record.nextOffset, 0);
        // The group is drawn again only if its position really changes.
        if (record.nextTop != before.top || record.nextOffset != before.horizontalOffset) {
            AdoptRecordPosition(group);
            SyncRepeatGroupDisplay(group);
        }
    }
    // Read back from the group, since displaying it may have lowered the top, and since the record
    // may have asked for no position at all.
    record.nextTop = group.layout().top;
    record.nextOffset = group.layout().horizontalOffset;
}

/// Where the focus goes after a field's input.
struct Move {
    Field target;
    /// Where the cursor goes in the target, from its first column.
    int column = 0;
    /// The conversation could not find the target from the action alone.
    bool isOwnChoice = false;
};

class RepeatLoop {
public:
    explicit RepeatLoop(RepeatGroup group) : group_(group), tabbing_(group.attributes().tabbing) {}

    Action run(bool firstPass) {
        move_ = firstMove(firstPass);
        from_ = move_.target;
        // Noted before the loop too, so the record is filled in even when no turn of the loop
        // takes place.
        noteWhereInputIs();
        while (RepeatGroupOf(move_.target) == group_ && takeInputAndMove()) continue;
        return leave();
    }

private:
    /// Where Tab does not run through the rows, the focus comes back to the row that it left.
    Move firstMove(bool firstPass) const {
        const Field field = CurrentField();
        const bool hasWantedRow = firstPass && BoundRecord().next.occurrence != 0;
        const bool resumes = tabbing_ == RepeatTabbingType::OneRow && Conversation().clickedField == 0;
        if (!hasWantedRow && !resumes) return {field};

        // The search starts at the current occurrence. The cursor offset is measured in the field
        // that the cursor was in, and then applied to the one that was found.
        const Field found = FindRepeatInputFieldFrom(field, group_.layout().currentOccurrence);
        return {found ? found : field, firstPass ? cursorOffsetIn(field) : 0};
    }

    static int cursorOffsetIn(Field field) { return Conversation().cursor.column - field.head().column; }

    void noteWhereInputIs() const {
        ConverseRecord& record = BoundRecord();
        // Noted after the input but before the move, so these fields tell where the last input
        // was, not where the focus goes next.
        record.endedTop = group_.layout().top;
        record.endedOffset = group_.layout().horizontalOffset;
        record.ended.occurrence = from_.head().occurrence;
    }

    /// False when the loop is to end.
    bool takeInputAndMove() {
        const Field field = move_.target;
        SelectField(field.id());
        BoundRecord().next.id = field.id();
        Conversation().cursor = CellOf(field.head()) + Cell{0, move_.column};
        // The display found rows missing after the last move. No input is taken until the program
        // has had the chance to supply them.
        if (Pending().key == event::kRepeatScroll) {
            askForRows(field);
            return false;
        }
        action_ = inputIn(field);
        group_.layout().currentOccurrence = static_cast<std::int16_t>(field.occurrence());
        // `next.id` was set to this field before the input; reading it back lets the input end in
        // another field.
        from_ = Field(group_.panel(), BoundRecord().next.id);
        noteWhereInputIs();
        const std::optional<Move> move = chooseMove();
        // Without a move the target falls back to the last field, so the tests here and in `leave`
        // still have a valid one.
        move_ = move.value_or(Move{from_});
        AdoptRecordPosition(group_);
        return move && !tabsOutOfRow() && !action_.endsConversation();
    }

    /// The move that found the rows missing stands, so the program learns where it led.
    void askForRows(Field target) {
        // Taking the pending key clears it, so that the same event does not end the next input as
        // well.
        KeyCode key = BoundRecord().key = std::exchange(Pending().key, key::kNone);
        action_ = ClassifyKey(key);
        group_.layout().currentOccurrence = static_cast<std::int16_t>(target.occurrence());
    }

    Action inputIn(Field field) const {
        // A field that cannot take the focus still holds the cursor: the panel window gets the
        // focus, the cursor is scrolled into view, and the next action is awaited.
        if (!CanTakeFocus(field)) {
            display::FocusPanelWindow();
            AutoScrollPanel(OriginOf(group_.panel()) + Conversation().cursor);
            return NextAction();
        }
        const Group group = GroupOf(field);
        if (!group) return ProcessFieldInput(field);

        // Read before the current occurrence is overwritten. A click into another row takes the
        // hold colour from the row that was left.
        const int previous = group_.layout().currentOccurrence;
        if (Conversation().clickedField != 0 && previous != field.occurrence()) {
            ShowHoldColor(field, previous, GroupColoring::Normal);
        }
        group_.layout().currentOccurrence = static_cast<std::int16_t>(field.occurrence());
        return GroupInput(group);
    }

    /// Nothing when the action is not the group's business.
    std::optional<Move> chooseMove() {
        const bool sideways = group_.layout().scrollsSideways();
        switch (action_.code) {
            case ActionCode::GoToClickedField:
                // The clicked field may lie outside the group, which ends the loop in `run`.
                return Move{clickedField(), sideways ? BoundRecord().nextOffset : 0};
            case ActionCode::NextField:
            case ActionCode::AutoSkip:
            case ActionCode::Right: return tabMove(Direction::Down);
            case ActionCode::PreviousField:
            case ActionCode::Left: return tabMove(Direction::Up);
            case ActionCode::Down: return rowMove(Direction::Down);
            case ActionCode::Up: return rowMove(Direction::Up);
            case ActionCode::PageUp:
            case ActionCode::PageDown: return pageMove();
            case ActionCode::PageLeft:
            case ActionCode::PageRight:
                // A group that does not scroll sideways treats this like any other action, by the
                // flag tested at the end.
                if (!sideways) break;
                scroll();
                return Move{from_, BoundRecord().nextOffset};
            default: break;
        }
        return action_.has(ActionFlag::LeaveField) ? std::nullopt : std::optional(Move{from_});
    }

    Field clickedField() const { return {group_.panel(), Conversation().clickedField}; }

    Move tabMove(Direction direction) const {
        Move move{direction == Direction::Down ? NextTabField(from_) : PreviousTabField(from_)};
        // The ordinary tab target is dropped when the group has to scroll instead. The new one is
        // marked as the loop's own choice, since the action alone would lead elsewhere.
        if (tabScrolls(move.target, direction)) {
            move = {MoveToAdjacentOccurrence(from_, direction, Landing::Nearest), 0, true};
        }
        // Going left enters the target at its last column: a length of 8 gives column 7, and a
        // length of 0 gives column 0.
        if (action_.is(ActionCode::Left)) move.column = std::max(move.target.layout().maximumLength - 1, 0);
        if (action_.is(ActionCode::AutoSkip) && wrapsWords()) move.column = cursorOffsetIn(from_);
        return move;
    }

    /// Whether the tab order has run out of rows in this direction while the table has not.
    bool tabScrolls(Field target, Direction direction) const {
        if (tabbing_ != RepeatTabbingType::AllRows && !wrapsWords()) return false;
        const RepeatLayout& layout = group_.layout();
        const bool hasMoreRows =
            direction == Direction::Down ? layout.top < layout.highestTop() : layout.top > 0;
        // Moving down from occurrence 10 to 1 gives (1 - 10) * 1 = -9, and moving up from 1 to 10
        // gives 9 * -1 = -9. A negative product means that the tab order went round.
        const bool wrappedRound =
            (target.occurrence() - from_.occurrence()) * static_cast<int>(direction) < 0;
        // The target equals the start when the tab order has no other field to offer.
        return hasMoreRows && (RepeatGroupOf(target) != group_ || wrappedRound || target == from_);
    }

    std::optional<Move> rowMove(Direction direction) const {
        const RepeatLayout layout = group_.layout();
        // In a group of a single row with several columns, up and down have no row to go to, so
        // the action is left to the caller.
        if (layout.columns > 1 && layout.rows < 2 && tabbing_ != RepeatTabbingType::OneRow)
            return std::nullopt;
        const int column = layout.scrollsSideways() || wrapsWords() ? cursorOffsetIn(from_) : 0;
        const Landing landing =
            layout.cursorMovement == kMoveDownColumns ? Landing::SameMember : Landing::First;
        return Move{MoveToAdjacentOccurrence(from_, direction, landing), column, true};
    }

    Move pageMove() {
        const int column = group_.layout().scrollsSideways() ? cursorOffsetIn(from_) : 0;
        scroll();
        Field target = clickedField();
        // A clicked field comes first. Failing that, a window whose scrolling is that of its
        // repeat group takes the first visible field, and others take the group's first input
        // field.
        if (!target && CurrentWindow().definition().scrolling == WindowScrolling::RepeatGroup)
            target = FirstVisibleField();
        return {target ? target : FirstRepeatInputField(group_), column, true};
    }

    /// The group scrolls in the window's place.
    void scroll() {
        MoveInRepeatGroup(group_, action_.code);
        AdoptRecordPosition(group_);
        action_ = action_.with(ActionFlag::Scroll, false);
    }

    bool wrapsWords() const { return tabbing_ == RepeatTabbingType::WordWrap; }

    /// Whether Tab has reached the end of a row of a group that it then leaves.
    bool tabsOutOfRow() const {
        // `chooseMove` may have found a target in another row of the same group. With these kinds
        // of tabbing that ends the loop, whereas `AllRows` simply goes on there.
        return (tabbing_ == RepeatTabbingType::OneRow || wrapsWords()) &&
               action_.is(ActionCode::NextField, ActionCode::PreviousField) &&
               RepeatGroupOf(move_.target) == group_ && move_.target.occurrence() != from_.occurrence();
    }

    Action leave() {
        if (action_.is(ActionCode::RowsMissing)) {
            // The rows asked for are those at the new top, so that is the top the program must
            // find in the record.
            BoundRecord().endedTop = group_.layout().top;
        } else {
            ShowHoldColor(from_, group_.layout().currentOccurrence, GroupColoring::Focus);
        }
        if (tabsOutOfRow()) {
            const int step = action_.is(ActionCode::NextField) ? 1 : -1;
            // Going to the end of the group's run of tab stops lets the caller's next tab step
            // lead out of the group instead of into its next row.
            from_ = EndOfTabRun(from_, step, [this](Field field) { return RepeatGroupOf(field) == group_; });
        } else if (move_.isOwnChoice) {
            // The caller could not work out this target from the original action, so it is passed
            // on as if the field had been clicked.
            action_.code = ActionCode::GoToClickedField;
            Conversation().clickedField = move_.target.id();
        }
        // The record and the selection end at the field left last; the target travels in the
        // action.
        BoundRecord().next.id = from_.id();
        SelectField(from_.id());
        return action_;
    }

    RepeatGroup group_;
    RepeatTabbingType tabbing_;
    /// The field that had the input last.
    Field from_;
    Action action_;
    Move move_;
};

}  // namespace

// Positioning comes first, as the loop starts from the current occurrence and the top that it
// sets.
Action RepeatGroupInput(RepeatGroup group, bool firstPass) {
    PositionOnEntry(group, firstPass);
    return RepeatLoop(group).run(firstPass);
}

}  // namespace runtime
