/*
 * Moves the editor's shared state between the designed panel and its toolbar, so that code reading
 * that state works on either without a case of its own. A switch changes the panel name, the
 * window and the settings pointer together, then selects the window and fetches the definition.
 * The other two functions read the same state, to tell which panel is edited and to widen a mouse
 * capture to the other window.
 */
#include "editor/toolbar/edited_panel.h"

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/current_object.h"
#include "editor/surface/design_surface.h"
#include "editor/toolbar/toolbar.h"
#include "editor/windows/editor_windows.h"

namespace editor {

PanelSwitch SwitchEditedPanel(EditedKind which, bool activate) {
    EditorState& editor = Editor();
    const bool toToolbar = which == EditedKind::Toolbar;
    if (toToolbar && editor.toolbarWindowId == 0) return PanelSwitch::NoToolbar;
    const Name panel = toToolbar ? ToolbarPanelName() : editor.designedPanel;
    if (editor.editedPanel == panel) return PanelSwitch::AlreadyEdited;

    // A selection is of the objects of the panel that it was made on.
    ClearSurfaceSelection();
    // These three describe one panel and change together, before the window is selected and the
    // definition fetched below.
    editor.editedPanel = panel;
    editor.workWindow = toToolbar ? names::kToolbarWindow : names::kWorkWindow;
    editor.currentSettings = toToolbar ? &editor.toolbarSettings : &editor.designedSettings;
    if (activate) IssueWithName(FunctionCode::ActivateWindow, editor.workWindow);
    SelectWorkWindow();
    FetchPanelDefinition();
    const WindowBlock window = FetchWindow(editor.workWindow);
    editor.cursorRow = window.state.firstShownRow;
    editor.cursorColumn = window.state.firstShownColumn;
    // The objects of the other panel are not this one's.
    editor.currentObject = kNoObject;
    ForgetCurrentObject();
    editor.events.control.panelName = editor.editedPanel;
    return PanelSwitch::Switched;
}

bool IsToolbarEdited() {
    const EditorState& editor = Editor();
    return editor.toolbarWindowId != 0 && editor.editedPanel != editor.designedPanel;
}

void AdjustCaptureLetter(EventBlock& events) {
    using runtime::CaptureRequest;
    const EditorState& editor = Editor();
    if (editor.toolbarWindowId == 0) return;
    // A reference, so the assignments below change the request in the caller's block.
    CaptureRequest& capture = events.control.capture;
    if (capture == CaptureRequest::Capture) {
        capture = CaptureRequest::CaptureWithSecondWindow;
    } else if (capture == CaptureRequest::ReportOutside) {
        capture = CaptureRequest::ReportWithSecondWindow;
    } else {
        return;
    }
    // The second window is the one not being edited: the work window while the toolbar is edited,
    // else the toolbar's.
    events.record.eventValue =
        static_cast<std::int16_t>(IsToolbarEdited() ? editor.workWindowId : editor.toolbarWindowId);
}

}  // namespace editor
