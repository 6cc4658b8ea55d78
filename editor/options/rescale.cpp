// The edited panel brought to a new cell size, so that it and every object on it keep their place and size
// on the screen.
#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/objects/cell_window.h"
#include "editor/options/panel_options.h"
#include "editor/properties/current_object.h"
#include "editor/windows/editor_windows.h"

namespace editor {

void RescalePanelObjects() {
    EditorState& editor = Editor();
    PanelBlock& panel = editor.panel;
    const WindowBlock window = FetchWindow(editor.workWindow);
    const CellSize to = CellOrDefault({panel.geometry.cellWidth, panel.geometry.cellHeight});
    panel.geometry.cellWidth = to.width;
    panel.geometry.cellHeight = to.height;
    const CellRatio ratio({window.state.cellWidth, window.state.cellHeight}, to);
    panel.geometry.width = ratio.across(panel.geometry.width);
    panel.geometry.height = ratio.down(panel.geometry.height);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
    RescaleObjects(ratio);
    FetchPanelDefinition();
    ResizeWorkWindow(window, ratio);
    ActivateWorkWindow();
    editor.modified = true;
    ForgetCurrentObject();
    FollowDesignCursor();
}

}  // namespace editor
