#include "editor/surface/design_surface.h"

#include "editor/calls/runtime_calls.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

void PrepareSurfaceEvents() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    events.control.panelName = editor.editedPanel;
    events.record.cursorMode = {runtime::CursorMode::StartAtCell};
    events.record.cursorRow = editor.cursorRow;
    events.record.cursorColumn = editor.cursorColumn;
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = editor.callerMouse;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    events.control.cursorShape = runtime::CursorShape::Underline;
}

/// For a key of the program's list: where the design cursor stands, and the current object.
void HandObjectToCaller() {
    const EditorState& editor = Editor();
    CallerOutput output = editor.caller.output();
    output.row = editor.cursorRow;
    output.column = editor.cursorColumn;
    if (editor.events.record.key == kObjectChangeEvent) output.objectCode = editor.currentObject;
    editor.caller.setOutput(output);
}

}  // namespace

std::optional<MainWindowTurn> DesignSurfaceLoop() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    for (;;) {
        PrepareSurfaceEvents();
        Issue(FunctionCode::GetInput, events);
        editor.cursorRow = events.record.cursorRow;
        editor.cursorColumn = events.record.cursorColumn;
        switch (events.record.key) {
            case event::kWindowSwitched: return std::nullopt;
            case event::kCloseRequest:
            case event::kMenuSelected:
                if (const std::optional<MainWindowTurn> turn = CarryOutMainWindowEvent();
                    turn && *turn != MainWindowTurn::Continue)
                    return turn;
                // The command may have put another window in front.
                if (events.control.panelName != editor.editedPanel) return std::nullopt;
                continue;
            default:
                if (MatchCallerKey(events.record.key) == CallerMatch::None) continue;
                HandObjectToCaller();
                return MainWindowTurn::CallerEntry;
        }
    }
}

}  // namespace editor
