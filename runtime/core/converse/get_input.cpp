/*
 * Repeats the converse loop on one window until something happens that the program should hear of.
 * Each round selects the panel, applies a capture request and converses; window switches and help
 * requests are then dealt with here, and the next round resumes from the bound records. GetInput
 * frames this by adjusting the switch reporting for the time of the call. The window that is
 * current at the start is the home to which unreported switches return. The caller must have bound
 * the records.
 */
#include "runtime/core/converse/get_input.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_loop.h"
#include "runtime/core/converse/help.h"
#include "runtime/core/converse/window_switch.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_list.h"

namespace runtime {
namespace {

bool SelectConversedPanel() {
    const Name name = BoundControl().panelName;
    const Panel panel = NamesNothing(name) ? PanelOf(CurrentWindow()) : FindPanel(CurrentWindow(), name);
    if (!panel.hasDefinition()) return false;
    // This is repeated in each round, since help or a visit to another window may have left a
    // different panel current.
    MakeWindowPanel(panel);
    return true;
}

void ApplyCaptureRequest() {
    const CaptureRequest request = BoundControl().capture;
    // The window id must be read before input, because the report of the event overwrites
    // eventValue.
    const Window second(BoundRecord().eventValue);
    switch (request) {
        case CaptureRequest::Release: display::SetMouseCapture(CaptureMode::None, {}); break;
        case CaptureRequest::Capture:
        case CaptureRequest::DragItems: display::SetMouseCapture(CaptureMode::Held, {}); break;
        case CaptureRequest::CaptureWithSecondWindow:
            display::SetMouseCapture(CaptureMode::Held, second);
            break;
        case CaptureRequest::ReportOutside: display::SetMouseCapture(CaptureMode::Reporting, {}); break;
        case CaptureRequest::ReportWithSecondWindow:
            display::SetMouseCapture(CaptureMode::Reporting, second);
            break;
        // FieldsDisplayOnly stays in the record, so it still holds in later rounds.
        default: return;
    }
    if (request == CaptureRequest::Release || request == CaptureRequest::DragItems) {
        display::TrackItemDrag(request == CaptureRequest::DragItems);
    }
    // The request is used up. If it stayed, the next round would apply it again and could take an
    // event's value for a window id.
    BoundControl().capture = CaptureRequest::None;
}

bool IsToolbarOf(Window window, Window child) {
    return child.livesInParentWindow() && window && window == child.parent();
}

Action ConverseOrVisitToolbar(Window home) {
    // The exchange clears the wish even when it does not fit this window, so it is honoured at
    // most once.
    if (!IsToolbarOf(std::exchange(Conversation().toolbarToVisit, {}), home)) return ConverseLoop();

    // No field has had the input, so the conversation comes back to where it was to start.
    BoundRecord().ended = BoundRecord().next;
    BoundControl().endedFieldName = BoundControl().nextFieldName;
    ActivatePanelWindow(home.parent());
    return {ActionCode::WindowSwitched, {ActionFlag::Return}};
}

Action FollowSwitch(Window home, Action action) {
    // A switch to the parent is served before any question of reporting, so the toolbar works even
    // for a program that asked for no switches.
    if (IsToolbarOf(CurrentWindow(), home)) return ParentConverse(home);
    // A nested conversation hands the switch to its caller in place of pulling the user back.
    if (Conversation().returnsOnSwitch() || ConversationDepth() > 1 || !home) return action;

    // The program does not expect to hear of another panel, so what was done there is dropped.
    Pending() = {};
    Conversation().clickedField = 0;
    ReturnToWindow(home);
    // The empty action makes ConverseUntilReturn start another round.
    return {};
}

/// False when the action asks for no help.
bool GiveHelp(Action action) {
    const ConverseRecord& record = BoundRecord();
    // Help chosen from the menu arrives as an ordinary menu event, recognised by the key and the
    // item id in the record.
    const bool byMenu = record.key == event::kMenuSelected && record.eventValue == kPanelHelpMenuItem;
    if (action.is(ActionCode::PanelHelp) || (byMenu && action.has(ActionFlag::Return))) {
        ShowPanelHelp(CurrentPanel());
    } else if (action.is(ActionCode::FieldHelp)) {
        // The help button is itself current when pressed. The record's ended field still names the
        // field before it, and that is the one to explain.
        ShowFieldHelp(CurrentField().isButton() ? Field(CurrentPanel(), record.ended.id) : CurrentField());
    } else {
        return false;
    }
    return true;
}

Result ConverseUntilReturn(Window home) {
    while (SelectConversedPanel()) {
        ApplyCaptureRequest();
        Action action = ConverseOrVisitToolbar(home);
        // Here the panel was only to be shown. After FollowSwitch, a non-ending action means
        // another round instead.
        if (!action.endsConversation()) return Result::Ok;

        if (action.is(ActionCode::WindowSwitched)) action = FollowSwitch(home, action);
        if (!GiveHelp(action) && action.endsConversation()) return Result::Ok;
    }
    return Result::Failed;
}

}  // namespace

Result GetInput() {
    const SwitchReporting asked = BoundControl().switchReporting;
    BoundControl().modified = YesNo::Default;
    // Nested conversations, such as a help popup, leave the outermost program's choice in place.
    if (ConversationDepth() == 1) Conversation().switchReporting = asked;

    // The user may always turn to the parent window, which has the menu, the toolbar and the close box.
    if (CurrentWindow().livesInParentWindow()) BoundControl().switchReporting = SwitchReporting::On;
    const Result result = ConverseUntilReturn(CurrentWindow());
    // The program's own setting goes back before the binding copies the record out to it.
    BoundControl().switchReporting = asked;
    return result;
}

}  // namespace runtime
