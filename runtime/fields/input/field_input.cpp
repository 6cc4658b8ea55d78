/*
 * Input to a field is sent to the loop for its kind of control, and the resulting action comes
 * back to the caller. `ProcessFieldInput` prepares the help line and the default button, then
 * chooses between the runtime's own editor and the loops of the controls. Those loops call
 * `ApplyProgramControl` at their end, which decides whether leaving the field also returns to the
 * program.
 */
#include "runtime/fields/input/field_input.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/view/help_line.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/editing/entry_editor.h"
#include "runtime/fields/input/buttons.h"
#include "runtime/fields/input/edit_controls.h"
#include "runtime/fields/input/list_boxes.h"
#include "runtime/fields/input/scroll_bars.h"

namespace runtime {
namespace {

bool IsEditedByRuntime(Field field) {
    return field.is(ControlType::Drawn) ||
           (kBuildTraits.hasOlderFieldEngine && field.is(ControlType::Edit, ControlType::ComboBox));
}

Action InputControl(Field field) {
    // The field's cell must be in view before its loop gives it the focus.
    AutoScrollPanel(WindowCellOf(field));
    switch (field.controlType()) {
        case ControlType::Edit:
        case ControlType::ComboBox: return InputEditControl(field);
        case ControlType::PushButton: return InputPushButton(field);
        case ControlType::CheckBox:
        case ControlType::RadioButton: return InputCheckRadio(field);
        case ControlType::ListBox: return InputListBox(field);
        case ControlType::VerticalScrollBar:
        case ControlType::HorizontalScrollBar: return InputScrollBar(field);
        case ControlType::Image: return InputImageField(field);
        // A kind that this version does not know still takes a key, or the conversation would spin on it.
        default: return NextAction();
    }
}

bool ReturnsOnExit(ProgramControl control, bool modified) {
    return control == ProgramControl::OnExit || control == ProgramControl::OnExitOrSelect ||
           (control == ProgramControl::IfModified && modified);
}

}  // namespace

Action ProcessFieldInput(Field field) {
    ShowFieldHelpLine(field);
    // A push button is left out because `InputPushButton` lends it the default look itself.
    if (!field.is(ControlType::PushButton)) ShowDefaultButton(field.panel(), true);
    const Action action = IsEditedByRuntime(field) ? EditEntryField(field) : InputControl(field);
    Conversation().scrolledAway = false;
    return action;
}

Action ApplyProgramControl(Field field, Action action, bool modified) {
    // The flag is set but never cleared here, so one modified field is enough to keep it.
    if (modified) BoundControl().modified = YesNo::Yes;
    // With `IfModified`, an unmodified field passes its action on unchanged. An action without
    // `LeaveField` does so under any setting.
    const bool returns =
        action.has(ActionFlag::LeaveField) && ReturnsOnExit(field.attributes().programControl, modified);
    return returns ? action.with(ActionFlag::RawKey) : action;
}

}  // namespace runtime
