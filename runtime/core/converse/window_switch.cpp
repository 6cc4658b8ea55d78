#include "runtime/core/converse/window_switch.h"

#include <tuple>
#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/get_input.h"
#include "runtime/core/converse/start_field.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/seams/display/help.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/parent_window.h"
#include "runtime/core/store/windows/window_list.h"

namespace runtime {
namespace {

struct ToolbarOutcome {
    ConverseRecord record{};
    PanelControlRecord control{.switchReporting = SwitchReporting::On};
};

/// The key stays none when the parent window has no toolbar panel.
ToolbarOutcome ConverseToolbar() {
    ToolbarOutcome outcome;
    {
        const ConverseBinding binding(common::BytesOf(outcome.record), common::BytesOf(outcome.control));
        // With nothing that could hold the focus, the toolbar only delivers what the click has left.
        if (CurrentPanel() && !PrepareConverseInput(Pass::First)) BoundControl().wait = WaitMode::Poll;
        std::ignore = GetInput();
    }
    return outcome;
}

/// These concern the window as a whole, and reach the program as they are.
bool PassesThrough(KeyCode key) {
    return key == event::kCloseRequest || key == event::kMenuSelected || key == event::kWindowResized;
}

void ReportToolbarEvent(const ToolbarOutcome& toolbar) {
    ConverseRecord& record = BoundRecord();
    record.ended = toolbar.record.ended;
    BoundControl().endedFieldName = toolbar.control.endedFieldName;
    const bool asItIs = PassesThrough(toolbar.record.key);
    record.key = asItIs ? toolbar.record.key : event::kToolbarKey;
    record.eventValue = asItIs ? toolbar.record.eventValue : toolbar.record.key;
}

void ReportSwitch(const ToolbarOutcome& toolbar) {
    BoundRecord().key = event::kWindowSwitched;
    BoundRecord().eventValue = toolbar.record.eventValue;
    BoundRecord().next = toolbar.record.next;
    BoundControl().panelName = toolbar.control.panelName;
    BoundControl().nextFieldName = toolbar.control.nextFieldName;
}

Action ActionOfToolbarKey(KeyCode key) {
    const Field field(CurrentPanel(), BoundRecord().next.id);
    if (field && !field.isButton() && key == field.layout().helpKey) {
        SelectField(field.id());
        return {ActionCode::FieldHelp};
    }
    if (key == CurrentPanel().geometry().helpKey) return {ActionCode::PanelHelp};
    return Action().with(ActionFlag::Return, key != kHelpContentsMenuItem || !display::ShowHelpContents());
}

}  // namespace

void CompleteWindowSwitch() {
    const Window from = CurrentWindow();
    const Window chosen(std::exchange(Pending().windowSwitch, 0));
    const Window child = ChildOfParentWindow(chosen);

    // The program knows nothing of parent windows, so it is told of the child.
    const bool redirected = Conversation().returnsOnSwitch() && child && child != from;
    if (redirected) Conversation().toolbarToVisit = chosen;
    const Window target = redirected ? child : chosen;
    if (target) SelectWindowWithPanel(target);

    // A click on a toolbar stays pending for the toolbar's own conversation.
    if (!child) TakePendingClick();
    BoundRecord().next = {.id = child ? FieldId{0} : Conversation().clickedField};
    BoundControl().nextFieldName = "";
    BoundControl().panelName = CurrentWindow().definition().panelName;
    if (!Conversation().returnsOnSwitch()) return;
    // Coming to the front handles the messages that wait, as does a display of the window before the program
    // converses it, and the release of the press that switched is often among them: a field that it chooses
    // there is gone to when the window's conversation begins. A toolbar's click waits for the toolbar's own.
    if (!child) Conversation().switchedTo = target;
    ActivatePanelWindow(target);
}

void ReturnToWindow(Window window) {
    ActivatePanelWindow(window);
    BoundControl().panelName = window.definition().panelName;
    BoundRecord().next = BoundRecord().ended;
    BoundControl().nextFieldName = BoundControl().endedFieldName;
}

Action ParentConverse(Window child) {
    const ToolbarOutcome toolbar = ConverseToolbar();
    const KeyCode key = toolbar.record.key;
    const bool switched = key == event::kWindowSwitched;
    const bool backInChild = CurrentWindow() == child;
    if (switched && !backInChild && Conversation().returnsOnSwitch()) {
        ReportSwitch(toolbar);
        return Action().with(ActionFlag::Return);
    }

    Pending().fieldClick = 0;
    ReturnToWindow(child);
    if (switched && backInChild && toolbar.record.next.id != 0) ReportSwitch(toolbar);
    if (switched || key == event::kTimeout || key == key::kNone) return {};

    ReportToolbarEvent(toolbar);
    return PassesThrough(key) ? Action().with(ActionFlag::Return) : ActionOfToolbarKey(key);
}

}  // namespace runtime
