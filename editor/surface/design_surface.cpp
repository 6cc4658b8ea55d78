#include "editor/surface/design_surface.h"

#include "editor/calls/runtime_calls.h"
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
            default: continue;
        }
    }
}

}  // namespace editor
