/*
 * Keeps a scroll bar's position the same in the stored value, the control and the program.
 * DisplayScrollBarField brings the program's position to the screen, and MoveScrollBarValue
 * carries the user's movements back. InputScrollBar calls the latter for each action until one
 * ends the field.
 */
#include "runtime/fields/input/scroll_bars.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

constexpr int kPage = 10;

// An action that is no step or page gives 0 and so leaves the position where it is.
int StepOf(ActionCode action) {
    switch (action) {
        case ActionCode::Left:
        case ActionCode::Up: return -1;
        case ActionCode::Right:
        case ActionCode::Down: return 1;
        case ActionCode::PageUp:
        case ActionCode::PageLeft: return -kPage;
        case ActionCode::PageDown:
        case ActionCode::PageRight: return kPage;
        default: return 0;
    }
}

// The stored value holds the position as a 16-bit binary number, while the program's value holds
// it as text.
int StoredPosition(Field field) {
    return common::Load<std::int16_t>(common::AsBytes(FindValueEntry(field).value_or("")));
}

void SetPosition(Field field, std::int16_t position) {
    SetValueEntry(field, common::AsText(common::BytesOf(position)));
    display::SetScrollPosition(field, position);
}

void WriteProgramPosition(Field field, int position) {
    const common::Bytes value = ProgramValueOf(field);
    WriteProgramText(value, FormatNumber(position, value.size()));
}

/// A program whose value is still empty is given the stored position.
int WantedPosition(Field field) {
    // The selection byte comes before the program's value. A byte beyond the last position counts
    // as 0.
    if (const common::Bytes selection = SelectionBytesOf(field); !selection.empty()) {
        return selection.front() <= display::kLastScrollPosition ? selection.front() : 0;
    }
    if (const common::Bytes value = ProgramValueOf(field); !IsEmptyValue(value)) {
        return ParseNumber(common::AsText(value));
    }
    WriteProgramPosition(field, StoredPosition(field));
    return StoredPosition(field);
}

}  // namespace

void DisplayScrollBarField(Field field) {
    if (RepeatGroupOf(field)) return;
    const int position = WantedPosition(field);
    // The control is moved only if the program has asked for another position.
    if (position != StoredPosition(field)) SetPosition(field, position);
    UpdateControlState(field);
    if (!field.state().has(FieldState::Displayed)) display::RefreshEditControl(field);
}

Action InputScrollBar(Field field) {
    display::FocusFieldControl(field);
    bool modified = false;
    Action action;
    while (!(action = NextAction()).endsField()) {
        // Every action that stays in the field counts as a modification, even one that does not
        // move the bar.
        modified = true;
        MoveScrollBarValue(field, action.code);
    }
    display::NotifyCustomControl(field);
    return ApplyProgramControl(field, action, modified);
}

void MoveScrollBarValue(Field field, ActionCode action, int percent) {
    const bool byThumb = action == ActionCode::VerticalThumb || action == ActionCode::HorizontalThumb;
    // The result is held within the range: a page down from 95 would give 105 and stops at 100,
    // and a page up from 5 stops at 0. `percent` counts for a thumb only.
    const int position = std::clamp(byThumb ? percent : StoredPosition(field) + StepOf(action), 0,
                                    display::kLastScrollPosition);
    SetPosition(field, position);
    // WantedPosition reads this byte first, so with its old content the next display would move
    // the bar back.
    if (const common::Bytes selection = SelectionBytesOf(field); !selection.empty())
        selection.front() = position;
    WriteProgramPosition(field, position);
}

}  // namespace runtime
