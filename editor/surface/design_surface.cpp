#include "editor/surface/design_surface.h"

#include <cstdio>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/current_object.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/windows/window_list.h"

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
    // With the mouse captured, a click reports the cell that it hit.
    events.control.capture = runtime::CaptureRequest::Capture;
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    events.control.cursorShape = runtime::CursorShape::Underline;
}

/// The command of the main menu that the key stands for, or 0. Every key returns from the surface's
/// waits, so the runtime leaves this to the editor.
std::int16_t MenuCommandOfKey(runtime::KeyCode key) {
    if (runtime::IsCharacterKey(key) || key <= 0) return 0;
    return runtime::FindMenuItemByKey(runtime::FindWindowRecord(names::kMainWindow), key);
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
        if (events.record.key == event::kWindowSwitched) return std::nullopt;
        if (events.record.key != kObjectChangeEvent) FollowDesignCursor();

        // Keys that the panel does not know come back as such, with their code beside.
        const bool isRaw = events.record.key == event::kRawKey;
        if (const std::int16_t command =
                MenuCommandOfKey(isRaw ? events.record.eventValue : events.record.key)) {
            events.record.key = event::kMenuSelected;
            events.record.eventValue = command;
        }
        if (events.record.key == event::kCloseRequest || events.record.key == event::kMenuSelected) {
            const std::optional<MainWindowTurn> turn = CarryOutMainWindowEvent();
            if (turn && *turn != MainWindowTurn::Continue) return turn;
            // The command may have put another window in front.
            if (events.control.panelName != editor.editedPanel) return std::nullopt;
            continue;
        }
        if (MatchCallerKey(events.record.key) != CallerMatch::None) {
            HandObjectToCaller();
            return MainWindowTurn::CallerEntry;
        }
    }
}

}  // namespace editor
