#include "runtime/core/items/group_input.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/table/tab_walk.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

/// A move of the selection changes the program's data. Of the program-control rule that such a move goes
/// through, this mark is all that lasts: a return that the rule might add to the last action is replaced by
/// the action of the input that follows at once, in the member selected.
void NoteModification() {
    BoundControl().modified = YesNo::Yes;
}

class GroupLoop {
public:
    explicit GroupLoop(Group group)
        : group_(group),
          selectType_(group.attributes().selectType),
          isOneTabStop_(group.attributes().tabWithin == YesNo::No),
          field_(CurrentField()),
          occurrence_(field_.occurrence()) {}

    Action run() {
        if (selectsByFocus()) field_ = settleSelection();
        const bool showsFocus = GroupFocusColor(field_) != 0;
        if (showsFocus) RedrawGroup(group_, GroupColoring::Focus, occurrence_);

        for (Field next = field_; goesOnAt(next); next = chooseNext()) {
            if (selectsByFocus() && next != field_) moveSelectionTo(next);
            takeInput(next);
        }
        BoundRecord().next.id = from_.id();

        const RepeatGroup table = RepeatGroupOf(field_);
        const bool scrolled = table && table.layout().top != BoundRecord().nextTop;
        if (showsFocus && !scrolled) RedrawGroup(group_, GroupColoring::Normal, occurrence_);
        return action_;
    }

private:
    bool selectsByFocus() const { return selectType_ == GroupSelectType::AutoSelect; }
    bool isMember(Field field) const { return GroupOf(field) == group_ && field.occurrence() == occurrence_; }
    Field clickedField() const { return {group_.panel(), Conversation().clickedField}; }

    /// Where the focus selects, the program hears of a move only once the new member is selected.
    bool goesOnAt(Field next) const {
        return isMember(next) && !action_.has(ActionFlag::Return) &&
               (!action_.has(ActionFlag::RawKey) || selectsByFocus());
    }

    /// Answers the member that is to be the selected one, and so to have the focus.
    Field settleSelection() const {
        Field selected;
        Field wanted;
        for (const Field member : MembersAt(group_, occurrence_)) {
            if (GetFieldSelection(member)) selected = member;
            if (ReadSelectedItem(member, 0)) wanted = member;
        }
        if (isMember(clickedField())) wanted = clickedField();
        if (!wanted) wanted = selected;
        if (!wanted || !CanTakeFocus(wanted)) wanted = field_;

        if (wanted != selected) selectInPlaceOf(wanted, selected);
        return wanted;
    }

    /// Members may share one value, so the one that is selected has to write last.
    static void selectInPlaceOf(Field member, Field previous) {
        if (previous) SetMemberSelection(previous, false);
        SetMemberSelection(member, true);
        NoteModification();
    }

    void moveSelectionTo(Field member) const {
        selectInPlaceOf(member, field_);
        const ProgramControl control = member.attributes().programControl;
        if (control == ProgramControl::IfSelected || control == ProgramControl::OnExitOrSelect) {
            Pending().key = event::kSelectionChanged;
        }
    }

    void takeInput(Field member) {
        field_ = from_ = member;
        SelectField(member.id());
        BoundRecord().next.id = member.id();
        Conversation().cursor = CellOf(member.head());

        const YesNo modifiedBefore = std::exchange(BoundControl().modified, YesNo::Default);
        action_ = ProcessFieldInput(member);
        wasModified_ = BoundControl().modified != YesNo::Default;
        if (!wasModified_) BoundControl().modified = modifiedBefore;

        const bool leavesUpOrDown =
            action_.is(ActionCode::Up, ActionCode::Down) && action_.has(ActionFlag::LeaveField);
        if (isOneTabStop_ && leavesUpOrDown && !RepeatGroupOf(member))
            action_ = action_.with(ActionFlag::Internal);
    }

    /// Nothing when the action leads out of the group.
    Field chooseNext() {
        if (!action_.has(ActionFlag::Internal)) return fieldLedTo();
        if (isOneTabStop_ && action_.is(ActionCode::Left, ActionCode::Up)) return stepToNeighbour(-1);
        if (isOneTabStop_ && action_.is(ActionCode::Right, ActionCode::Down)) return stepToNeighbour(1);
        if (selectType_ == GroupSelectType::SingleSelect && action_.is(ActionCode::SelectionChanged))
            selectAlone();
        return field_;
    }

    Field fieldLedTo() {
        if (action_.is(ActionCode::NextField, ActionCode::AutoSkip)) {
            if (isOneTabStop_ && action_.is(ActionCode::NextField)) from_ = LastGroupFieldInTabOrder(field_);
            return unlessStart(NextTabField(from_));
        }
        if (action_.is(ActionCode::PreviousField)) {
            if (const Field first = isOneTabStop_ ? FirstGroupInputField(field_) : Field()) from_ = first;
            return unlessStart(PreviousTabField(from_));
        }
        if (!action_.has(ActionFlag::LeaveField)) return field_;
        return RepeatGroupOf(field_) ? Field() : clickedField();
    }

    Field unlessStart(Field field) const { return field != from_ ? field : Field(); }

    /// The arrow keys go round the members in the order of their list.
    Field stepToNeighbour(int step) {
        action_ = ApplyProgramControl(field_, action_.with(ActionFlag::LeaveField), wasModified_);
        action_.code = ActionCode::GoToClickedField;

        const std::vector<Field> members = MembersAt(group_, occurrence_);
        const std::ptrdiff_t count = std::ssize(members);
        const std::ptrdiff_t own = std::ranges::find(members, field_) - members.begin();
        Field neighbour = field_;
        for (int distance = 1; distance <= count && neighbour == field_; ++distance) {
            const Field member = members[(own + count + distance * step) % count];
            if (CanTakeFocus(member)) neighbour = member;
        }
        Conversation().clickedField = neighbour.id();
        return neighbour;
    }

    void selectAlone() {
        if (ClearGroupSelection(group_, occurrence_) != field_)
            action_ = ApplyProgramControl(field_, action_, true);
        SetMemberSelection(field_, true);
    }

    Group group_;
    GroupSelectType selectType_;
    bool isOneTabStop_;
    /// The member that has, or last had, the input.
    Field field_;
    int occurrence_;
    /// The member from which the action moves on. Tab passes a group that is one stop from its far end.
    Field from_ = field_;
    Action action_;
    bool wasModified_ = false;
};

}  // namespace

Action GroupInput(Group group) {
    return GroupLoop(group).run();
}

bool MatchGroupAccelerator(Group group, KeyCode key, Action& action) {
    for (const Field member : MembersAt(group, CurrentField().occurrence())) {
        if (static_cast<std::uint8_t>(member.attributes().mnemonic) != key || !CanTakeFocus(member)) continue;
        Conversation().clickedField = member.id();
        Pending().key = event::kSelectionChanged;
        action = {ActionCode::GoToClickedField, {ActionFlag::LeaveField}};
        return true;
    }
    return false;
}

}  // namespace runtime
