/*
 * Runs the input loop of one drawn field. EditEntryField loads the text into a PendingEditText,
 * and EntryEditor then places the caret, takes a key, lets Entry change the text and redraws,
 * until an action ends the field and validation agrees. The text and cursor belong to the pending
 * edit, so code outside the loop sees the current state of both. In word-wrapping groups a key may
 * have to be finished in another row: the editor then leaves the field and passes the rest on
 * through `handover`, which the next editor picks up in start().
 */
#include "runtime/fields/editing/entry_editor.h"

#include <utility>

#include "runtime/core/base/national_options.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/editing/caret.h"
#include "runtime/fields/editing/entry.h"
#include "runtime/fields/editing/entry_view.h"
#include "runtime/fields/editing/pending_edit.h"
#include "runtime/fields/editing/word_wrap.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_rules.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

/// What a key has left for the next row of a word-wrapping group to do.
enum class Sequel { None, GoOnTyping, EraseLastCharacter };

// Outlives the editor that fills it, since each row is edited by an EntryEditor of its own.
struct RowHandover {
    RepeatGroup group;
    Sequel sequel = Sequel::None;
} handover;

Sequel TakeSequelFor(Field field) {
    // Emptied on reading, so that a sequel serves one field at most. It is dropped when the input
    // has gone to another group or to a field that does not wrap.
    const RowHandover left = std::exchange(handover, {});
    return left.group == RepeatGroupOf(field) && WrapsWords(field) ? left.sequel : Sequel::None;
}

bool IsProtected(Field field) {
    return GetFieldFocusState(field) == Protection::Protected;
}

bool IsInOneTabStop(Field field) {
    return GroupOf(field).attributes().tabWithin == YesNo::No;
}

/// A zero shows its digits where the user must replace them, or types in among them.
FieldFormat FormatForInput(Field field) {
    FieldFormat format = FormatOf(field);
    if (field.attributes().required == YesNo::Yes || IsRightAlignedEntry(field)) format.blankIfZero = false;
    return format;
}

EntryMode ModeOf(Field field) {
    const bool rightAligned = IsRightAlignedEntry(field);
    // Numbers that come in from the right are replaced only if the field's own attribute asks for
    // it.
    const bool blanksNumber = field.attributes().dataType == DataType::Numeric && !rightAligned &&
                              field.panel().properties().blankNumerics != YesNo::No;
    return {
        .justified = EffectiveJustify(field, JustifyFor::Input) != Justify::None,
        .shiftsLeft = ShiftsLeftForInput(field),
        .rightAligned = rightAligned,
        .blankFirst = field.attributes().blankFirst == YesNo::Yes || blanksNumber,
        .pointJumps = !National().pointDoesNotJump,
    };
}

char InCaseOf(Field field, char character) {
    // Works on the parameter, which is a copy, as a text of one character.
    if (field.attributes().letterCase == LetterCase::Upper) UpperCaseText({&character, 1});
    if (field.attributes().letterCase == LetterCase::Lower) LowerCaseText({&character, 1});
    return character;
}

class EntryEditor {
public:
    explicit EntryEditor(PendingEditText& pending)
        : pending_(pending), entry_(edited_.text, edited_.cursor, FormatForInput(field_), ModeOf(field_)) {}

    Action run() {
        start();
        Action action;
        // The caret is placed again for each key, because the last one may have moved the cursor
        // or the text. Validation is asked only once an action wants to end the field.
        do {
            PlaceEntryCaret(field_, edited_, entry_.text().length());
            action = takeKey();
        } while (!action.endsField() || !mayLeave(action));
        return finish(action);
    }

private:
    void start() {
        edited_.drawing = DrawingForInput(field_);
        // The conversation keeps a panel column and the entry a position in the text: column 14 in
        // a field that begins at 10 is position 4. finish() converts back.
        entry_.start(onlyShows_ ? 0 : Conversation().cursor.column - field_.head().column);

        const Sequel sequel = TakeSequelFor(field_);
        // The user is in the middle of typing, so the next character must not replace this row's
        // text.
        if (sequel != Sequel::None) entry_.keepText();
        if (sequel == Sequel::EraseLastCharacter) {
            // Backspace at the start of the following row takes away the last character here. In
            // an empty row the position -1 is clamped to 0.
            entry_.moveTo(entry_.text().endOfText() - 1);
            eraseWith(&Entry::erase);
        }
        DrawEntryInFocusColor(field_, edited_);
    }

    Action takeKey() {
        const Action action = NextAction();
        const KeyCode key = BoundRecord().key;
        // Used up by the first action whatever it is, so later clicks count as ordinary ones.
        const bool beganInput = std::exchange(cameByClick_, false);
        // Only the key that leaves the field may have a sequel.
        sequel_ = Sequel::None;

        if (action.is(ActionCode::MoveToClickedCell)) {
            moveToMouse(beganInput);
            return action;
        }
        if (action.has(ActionFlag::Internal)) return carryOut(action);
        // Must come before the test below, which would hand Enter back before it could break the
        // line.
        if (wraps_ && key == key::kEnter) return breakLine();
        if (action.endsField() || !IsCharacterKey(key)) return action;
        return type(static_cast<char>(key));
    }

    Action carryOut(Action action) {
        // Once an editing key has been used, typing changes the text and no longer replaces it.
        entry_.keepText();
        switch (action.code) {
            case ActionCode::Left: return entry_.moveLeft() ? action : leaveAtStart(action);
            case ActionCode::Right: return !onlyShows_ && entry_.moveRight() ? action : leaveAtEnd(action);
            case ActionCode::Backspace: return backspace(action);
            case ActionCode::Delete: eraseWith(&Entry::erase); break;
            case ActionCode::EraseToEnd: eraseWith(&Entry::eraseToEnd); break;
            case ActionCode::FirstPosition: moveTo(0); break;
            case ActionCode::EndOfText: moveTo(entry_.text().endOfText()); break;
            // Other controls leave the mark as it is; a change once noted is never taken back
            // here.
            case ActionCode::SelectionChanged: pending_.modified |= field_.is(ControlType::ComboBox); break;
            default: break;
        }
        return action;
    }

    void moveTo(int position) { entry_.moveTo(onlyShows_ ? 0 : position); }

    /// The click that brought the user here only places the cursor in a text that begins at the left edge.
    void moveToMouse(bool beganInput) {
        const bool justified = edited_.drawing.justify != Justify::None;
        if (!CellInFieldRect(field_, MouseCell() - OriginOf(field_.panel()), HitBy::Mouse)) return;
        if (beganInput && (justified || entry_.text().endOfText() == 0)) return;

        // A justified text lets the cursor stand behind its last character. Otherwise the last
        // position of the field is the limit: 9 in a field of 10.
        const int last = justified ? entry_.text().length() : entry_.text().length() - 1;
        const int position = std::min(PositionAtMouse(field_, edited_), last);
        // A click on the first position of a text at the left edge leaves it to be replaced by
        // typing, as if the user had just arrived.
        if (position > 0 || justified) entry_.keepText();
        moveTo(position);
    }

    Action leaveAtStart(Action action) const {
        // Fields that share one tab stop are left at their edge with the arrow keys. The pending
        // key tells the group to go backwards.
        if (IsInOneTabStop(field_) && FirstGroupInputField(field_) != field_) {
            Pending().key = event::kGroupBack;
            return action.with(ActionFlag::LeaveField);
        }
        return wraps_ && HasPreviousRow(field_) ? action.with(ActionFlag::LeaveField) : action;
    }

    Action leaveAtEnd(Action action) const {
        const bool goesOn = (IsInOneTabStop(field_) && LastGroupFieldInTabOrder(field_) != field_) ||
                            (wraps_ && HasNextRow(field_));
        return goesOn ? action.with(ActionFlag::LeaveField) : action;
    }

    Action backspace(Action action) {
        // Nothing is left to erase in this row, so the key turns into a move to the left and the
        // row before does the erasing.
        if (wraps_ && !readOnly_ && edited_.cursor == 0 && HasPreviousRow(field_)) {
            sequel_ = Sequel::EraseLastCharacter;
            return Action{ActionCode::Left, action.flags}.with(ActionFlag::LeaveField);
        }
        eraseWith(&Entry::backspace);
        return action;
    }

    void eraseWith(bool (Entry::*erase)()) {
        // When nothing was taken away, the edit is not marked as modified and nothing is redrawn.
        if (readOnly_ || !(entry_.*erase)()) return;
        if (wraps_) PullBackWords(field_, edited_.text);
        showChange();
    }

    Action type(char character) {
        if (readOnly_ || !entry_.hasRoom()) return {};
        // The cursor may stand behind the end, at 10 in a field of 10, while the check needs a
        // position within the field: 9. A length of 0 gives 0.
        const int position = std::min(edited_.cursor, entry_.text().length() - 1);
        if (!CheckTypedChar(field_, character, std::max(position, 0))) return {};

        const bool inserts = TypingInserts(field_);
        if (wraps_) entry_.dropParagraphMarkBeforeCursor();
        // Overwriting, or replacing the whole text, needs no extra room. Only an insertion into a
        // full row would push a character out.
        if (wraps_ && inserts && entry_.text().isFull() && !entry_.replacesText()) {
            if (const std::optional<Action> instead = makeRoomInRow()) return *instead;
        }

        const Typing outcome = entry_.type(InCaseOf(field_, character), inserts);
        if (outcome == Typing::Refused) return {};
        showChange();
        if (outcome != Typing::FilledField || !SkipsWhenFull(field_)) return {};
        return wraps_ ? wrapAtEndOfRow() : kAutoSkip;
    }

    /// Nothing when the key can be typed now. It is dropped when a character would be lost, and typed again
    /// in the next row when the cursor's word has gone there.
    std::optional<Action> makeRoomInRow() {
        // In a row of 10 from which 4 characters move on, a cursor at 3 is 7 from the end and
        // stays, so the key is typed here. A cursor at 8 is 2 from the end and goes along, to
        // position 4 - 2 = 2 of the next row.
        const int moved = WrapFieldLines(field_, edited_.text).value_or(0);
        const int toEnd = entry_.text().length() - edited_.cursor;
        if (moved == 0) {
            DrawEntry(field_, edited_);
            return Action{};
        }
        if (toEnd > moved) return std::nullopt;
        Pending().key = BoundRecord().key;
        return goOnInNextRow(moved - toEnd);
    }

    Action wrapAtEndOfRow() {
        // The cursor stood behind the last character, so in the next row it follows the characters
        // that moved: 4 of them put it at 4.
        if (const std::optional<int> moved = WrapFieldLines(field_, edited_.text))
            return goOnInNextRow(*moved);
        // Nothing could move on, so the cursor returns to the last position of the row.
        entry_.moveLeft();
        DrawEntry(field_, edited_);
        return {};
    }

    Action breakLine() {
        if (readOnly_ || edited_.cursor >= entry_.text().length()) return {};
        // Copied before the paragraph mark is dropped, so that a refused break can bring the mark
        // back too.
        const std::string before = edited_.text;
        entry_.dropParagraphMarkBeforeCursor();
        if (BreakParagraph(field_, edited_.text, edited_.cursor)) return goOnInNextRow(0);

        edited_.text = before;
        // The stored row is put back along with the text under edit, so that the two agree.
        StoreRowText(field_, before);
        DrawEntry(field_, edited_);
        return {};
    }

    /// The repeat group keeps the cursor's position for the row that it moves to.
    Action goOnInNextRow(int position) {
        // Drawn before the cursor changes, because the new position counts in the next row and not
        // in this one.
        showChange();
        edited_.cursor = position;
        sequel_ = Sequel::GoOnTyping;
        return kAutoSkip;
    }

    void showChange() {
        pending_.modified = true;
        DrawEntry(field_, edited_);
    }

    bool mayLeave(Action& action) {
        // A protected field cannot have been changed by typing, so its text is not checked.
        if (isProtected_ || ValidateField(field_, edited_, action)) return true;
        // Validation may have justified the text, so the cursor, the free places and the replacing
        // of the text are set up afresh.
        entry_.restart();
        DrawEntry(field_, edited_);
        return false;
    }

    Action finish(Action action) {
        // When the group has scrolled, the text is neither stored nor drawn from here.
        if (!pending_.hasRowMoved()) {
            const bool takesText = pending_.modified && !action.has(ActionFlag::Cancel);
            // A cancelled or unchanged entry is drawn from the field's value, which drops what was
            // typed since that value was last stored.
            DrawEntryAtRest(field_, takesText ? pending_.store() : FormatForDisplay(field_));
        }
        Conversation().cursor.column = field_.head().column + edited_.cursor;
        // Written even without a sequel, which clears what an earlier field may have left.
        handover = {RepeatGroupOf(field_), sequel_};
        return ApplyProgramControl(field_, action, pending_.modified);
    }

    PendingEditText& pending_;
    EditedText& edited_ = pending_.edited;
    const Field field_ = pending_.field;
    const bool isProtected_ = IsProtected(field_);
    const bool onlyShows_ = field_.attributes().usage == Usage::MultiLine;
    const bool readOnly_ = isProtected_ || onlyShows_;
    const bool wraps_ = WrapsWords(field_);
    bool cameByClick_ = Conversation().clickedField != 0;
    Sequel sequel_ = Sequel::None;
    // Must stay last: members are initialised in the order of their declaration, and this one is
    // built from `edited_` and `field_`.
    Entry entry_;
};

}  // namespace

Action EditEntryField(Field field) {
    display::FocusPanelWindow();
    // Registered before the text is loaded, and taken off again when the function returns. The
    // editor only refers to it, so it has to live as long as the loop.
    PendingEditText pending(field);
    if (!pending.restoreKeptText()) {
        pending.edited.text =
            WrapsWords(field) ? RowText(field) : FormatForDisplay(field, FormatForInput(field));
    }
    return EntryEditor(pending).run();
}

}  // namespace runtime
