#include "editor/properties/property_window.h"

#include "editor/calls/runtime_calls.h"
#include "editor/celledit/cell_editor.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/help/help.h"
#include "editor/properties/control_rows.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/tree/object_tree.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr runtime::KeyCode kF3 = key::kF2 + 1;

/// Input starts in the row that the user chose; a switch to another window or a resize ends it.
void PrepareEvents() {
    EventBlock& events = Editor().events;
    events.record.cursorMode = {};
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = runtime::MouseReporting::Off;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::ForInput;
    events.control.cursorShape = runtime::CursorShape::Default;
}

/// The window to come back to after an apply: the one the user went to, or this one.
Name WindowToReturnTo(runtime::KeyCode key) {
    if (key != event::kWindowSwitched) return names::kPropertyWindow;
    WindowBlock window;
    Issue(FunctionCode::GetWindowDef, window);
    return window.definition.name;
}

/// The list converses itself, unless the cell editor has done so.
void ConverseList(EventBlock& events) {
    const runtime::YesNo modified = events.control.modified;
    events.control.panelName = names::kPropertyWindow;
    Issue(FunctionCode::GetInput, events);
    if (events.control.modified != runtime::YesNo::Yes) events.control.modified = modified;
}

}  // namespace

void ApplyEditedRow(bool modified) {
    EventBlock& events = Editor().events;
    const Name panel = events.control.panelName;
    const runtime::KeyCode key = events.record.key;
    const Name back = WindowToReturnTo(key);
    const std::int16_t occurrence = events.record.ended.occurrence;
    if (occurrence <= 0) return;
    const auto row = static_cast<std::size_t>(occurrence - 1);
    const PropertyRowsShown& shown = ShownProperties();
    if (row < shown.tableRows) {
        const bool isKeyRow = shown.table[row].presentation == Presentation::Key;
        // A key-code row takes the key that was pressed in it; left by a click or for another window,
        // with nothing typed, it is as it was.
        const bool keyPressed = isKeyRow && key > 0;
        if (!modified && !keyPressed) return;
        ApplyPropertyRow(row, {.key = isKeyRow ? key : runtime::KeyCode{0}});
    } else if (row < shown.rowCount) {
        if (!modified) return;
        const ControlRowApplied applied = ApplyControlProperty(row);
        if (applied != ControlRowApplied::Applied) {
            // The field keeps its items, and the control its value.
            EditorMessageBox(applied == ControlRowApplied::NoRoom ? "The value does not fit the object"
                                                                  : "The value may not hold a \"/\"",
                             "Properties", {.icon = BoxIcon::Exclamation});
            static_cast<void>(LoadCurrentObject());
        }
        AfterObjectChanged();
    } else {
        return;
    }
    IssueWithName(FunctionCode::SelectWindow, back);
    events.control.panelName = panel;
    events.record.key = key;
}

void PropertyWindowEvents() {
    EventBlock& events = Editor().events;
    PrepareEvents();
    for (;;) {
        events.control.modified = runtime::YesNo::Default;
        events.control.panelName = names::kPropertyWindow;
        std::size_t row = 0;
        if (EditPropertyCell(events, row) == CellEditing::InTheList)
            ConverseList(events);
        else
            events.record.ended.occurrence = static_cast<std::int16_t>(row);
        const runtime::KeyCode key = events.record.key;
        ApplyEditedRow(events.control.modified == runtime::YesNo::Yes);
        events.record.key = key;
        switch (key) {
            case event::kWindowSwitched: return;
            case key::kEscape: ActivateWorkWindow(); return;
            case key::kF1:
                ShowListedObjectHelp();
                PrepareEvents();
                continue;
            case key::kF2:
                IssueWithName(FunctionCode::ActivateWindow, names::kTreeWindow);
                events.control.panelName = names::kTreeWindow;
                return;
            case kF3:
                if (SwitchToToolbarPanel()) return;
                PrepareEvents();
                continue;
            default: PrepareEvents(); continue;
        }
    }
}

}  // namespace editor
