/*
 * Reworks what an edit control has just done with a keystroke, so that length, mask and
 * overwriting come out as in a field drawn by the runtime. OnEditUpdate passes over the runtime's
 * own changes and builds a Correction, which reads text and caret, alters its copy and writes it
 * back. For most mask cases it first has the control undo its change and then makes the change in
 * place.
 */
#include "runtime/window/controls/edit_emulation.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/editing/entry_text.h"
#include "runtime/fields/table/field_rules.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/controls/edit_controls.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/input/message_step.h"

namespace runtime::display {
namespace {

bool HasMask(Field field) {
    const FieldAttributes& attributes = field.attributes();
    return attributes.dataType == DataType::Date || attributes.specialFormat == SpecialFormat::Special;
}

bool TypingOverwrites() {
    return EditOptions().has(Conversation().insertToggled ? EditOption::OverwriteWhileToggled
                                                          : EditOption::OverwriteWhileUntoggled);
}

/// The control has inserted or deleted in its own way, and its caret stands behind what was typed.
class Correction {
public:
    Correction(Field field, int limit) : field_(field), limit_(limit) {}

    void apply(bool deleted) {
        // Cutting comes first, so that the steps below work with a caret inside the limit.
        if (caret_ > limit_) cutToLimit();
        if (HasMask(field_)) {
            deleted ? blankInPlace() : typeIntoMask();
        } else if (!deleted && TypingOverwrites() && caret_ > 0 && IsCharacterKey(typed())) {
            overwriteAtCaret();
        } else {
            // Plain insertion and deletion end here, even after a cut; only mask handling and
            // overwriting reach the test for a full field.
            return;
        }
        if (caret_ >= limit_ && SkipsWhenFull(field_)) Pending().key = key::kControlIsFull;
    }

private:
    int length() const { return static_cast<int>(text_.size()); }
    std::uint8_t typed() const { return caret_ > 0 && caret_ <= length() ? text_[caret_ - 1] : ' '; }
    bool isLiteral(int position) const { return mask_.isMaskLiteral(position); }

    void cutToLimit() {
        text_.resize(limit_);
        caret_ = limit_;
        show();
    }

    void overwriteAtCaret() {
        const bool beforeLineEnd = caret_ < length() && text_[caret_] == '\r' && IsScrollingEntry(field_);
        // Typing X before "ABC" gives "XABC" with the caret at 1; erasing position 1 leaves "XBC".
        // Before a line end nothing is erased, or typing would swallow the break.
        if (caret_ < length() && !beforeLineEnd) text_.erase(caret_, 1);
        show();
    }

    void typeIntoMask() {
        if (caret_ == 0 || !isLiteral(caret_ - 1)) {
            if (length() < limit_) return retypeAt(caret_ - 1);
            overwriteAtCaret();
            if (isLiteral(caret_)) moveCaret(caret_ + 1);
            return;
        }
        // The character landed on a literal. With a literal at position 2, a 4 typed there leaves
        // the caret at 3; the change is undone and the 4 goes to position 3, or behind further
        // literals.
        int position = caret_;
        while (position < limit_ && isLiteral(position)) ++position;
        retypeAt(position);
    }

    /// Takes the change back, and puts just the typed character in. Outside the field it is dropped.
    void retypeAt(int position) {
        // Read before the undo, which reloads the text without this character.
        const std::uint8_t character = typed();
        undo();
        if (position >= 0 && position < limit_) {
            text_.resize(std::max(length(), position + 1), ' ');
            text_[position] = static_cast<char>(character);
        }
        caret_ = std::min(position + 1, limit_);
        show();
    }

    /// Closing the gap would move the literals.
    void blankInPlace() {
        // One position is blanked, or all up to the limit if the deletion has emptied the control.
        // Both are measured before the undo brings the text back.
        const int end = text_.empty() ? limit_ : caret_ + 1;
        undo();
        for (int position = caret_; position < std::min(end, length()); ++position) {
            if (!isLiteral(position)) text_[position] = ' ';
        }
        show();
    }

    void undo() {
        SendTo(field_, EM_UNDO);
        text_ = GetControlText(field_);
    }

    void show() {
        ::SetWindowTextA(HandleOf(field_), text_.c_str());
        // Setting the text clears the modify flag, and GetFieldControlText would then report the
        // field as unchanged.
        SendTo(field_, EM_SETMODIFY, TRUE);
        moveCaret(caret_);
    }

    void moveCaret(int position) {
        caret_ = position;
        SetEditSelection(field_, {caret_, TextSelection::kCaretOnly});
    }

    // Lives as long as the correction, because undoing and setting text make the control report
    // changes that would lead back into OnEditUpdate.
    OwnTextChange change_;
    Field field_;
    int limit_;
    // These initializers depend on the order of declaration: text and caret need field_, and the
    // mask needs blanks_.
    std::string text_ = GetControlText(field_);
    int caret_ = GetEditSelection(field_).start;
    std::string blanks_;
    EntryText mask_{blanks_, FormatOf(field_)};
};

}  // namespace

void OnEditUpdate(Field field) {
    if (EditOptions().bits() == 0 || OwnTextChange::isUnderWay()) return;
    const bool deleted = TakeEditDeleteKey();
    // A scrolling entry keeps its last position blank, as in LongestTextOf. A program length of 0
    // gives -1, and nothing is corrected.
    const int limit =
        IsScrollingEntry(field) ? field.layout().programLength - 1 : field.layout().maximumLength;
    if (limit >= 0) Correction(field, limit).apply(deleted);
}

}  // namespace runtime::display
