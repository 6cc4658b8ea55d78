/*
 * Brings the work window to a panel's cell size while the edited panel is in it.
 * FitWorkWindowToCells copies the panel's look and cell settings into the window's definition and
 * hands it to ResizeWorkWindow, which parks the panel in a hidden window, changes the emptied work
 * window and loads the panel back. Calls without a window name act on the selected window, so the
 * order of selections matters throughout.
 */
#include "editor/objects/cell_window.h"

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

/// Loads the edited panel, a copy of the one in the work window, into the hidden scratch window. False
/// when that cannot be done, and then the scratch window is not open.
bool ParkInScratchWindow(const Name& panel) {
    // On success the scratch window stays selected, and the caller must select the work window
    // again.
    WindowBlock scratch;
    scratch.state = {.width = 80, .height = 25};
    scratch.definition.name = names::kScratchWindow;
    scratch.definition.show = runtime::ShowMode::Hidden;
    if (Call(FunctionCode::OpenWindow, scratch) != Result::Ok) return false;
    const Result loaded = CallWithName(FunctionCode::LoadPanel, panel);
    if (loaded == Result::Ok || loaded == Result::SwappedOut) return true;
    Issue(FunctionCode::CloseWindow);
    return false;
}

}  // namespace

// Works on its own copy of the window, so the caller's block keeps the old sizes. A work window
// other than kWorkWindow is only displayed again.
void ResizeWorkWindow(WindowBlock window, const CellRatio& ratio) {
    const EditorState& editor = Editor();
    SelectWorkWindow();
    if (editor.workWindow != names::kWorkWindow) {
        Issue(FunctionCode::DisplayWindow);
        return;
    }
    const CellSize to = ratio.to();
    // Counts of cells change against the cell size: 80 columns of 8 pixels become 40 of 16.
    window.state.width = ratio.across(window.state.width);
    window.state.height = ratio.down(window.state.height);
    window.state.virtualWidth = ratio.across(window.state.virtualWidth);
    window.state.virtualHeight = ratio.down(window.state.virtualHeight);
    window.state.cellWidth = to.width;
    window.state.cellHeight = to.height;

    const bool parked = ParkInScratchWindow(editor.editedPanel);
    SelectWorkWindow();
    // Cleared only when the panel is parked, as the parked one is what gets loaded back.
    if (parked) Issue(FunctionCode::ClearWindow);
    Issue(FunctionCode::SetWindowDef, window);
    const Result back = parked ? CallWithName(FunctionCode::LoadPanel, editor.editedPanel) : Result::Ok;
    Issue(FunctionCode::DisplayWindow);
    // A panel that could not come back stays where it waits rather than be lost.
    if (parked && (back == Result::Ok || back == Result::SwappedOut) &&
        CallWithName(FunctionCode::SelectWindow, names::kScratchWindow) == Result::Ok)
        Issue(FunctionCode::CloseWindow);
    // Closing is tried only once the scratch window is selected, or it would close the work
    // window. Whichever way that went, the work window is selected on return.
    SelectWorkWindow();
}

void FitWorkWindowToCells(const PanelBlock& panel) {
    using runtime::PanelOption;
    using runtime::WindowOption;
    const EditorState& editor = Editor();
    if (editor.workWindow != names::kWorkWindow) {
        SelectWorkWindow();
        Issue(FunctionCode::DisplayWindow);
        return;
    }
    WindowBlock window = FetchWindow(editor.workWindow);
    runtime::WindowDefinition& definition = window.definition;
    definition.color = editor.currentSettings->color;
    definition.options.set(WindowOption::Use3DEffects,
                           panel.properties.options.has(PanelOption::Use3DEffects));
    definition.options.set(WindowOption::VirtualSizeInHundredthsOfInch,
                           panel.properties.options.has(PanelOption::SizeInHundredthsOfInch));
    definition.cellUnits = panel.properties.cellUnits;
    definition.cellWidthDivision = panel.properties.cellWidthDivision;
    definition.cellHeightDivision = panel.properties.cellHeightDivision;
    // From the window's present cells to the panel's, where a side of 0 counts as the default:
    // from 8 by 16 to 16 by 0, only the width changes.
    ResizeWorkWindow(window, CellRatio({window.state.cellWidth, window.state.cellHeight},
                                       {panel.geometry.cellWidth, panel.geometry.cellHeight}));

    // Fetched again because this block still has the sizes from before the resize, and storing it
    // would bring them back.
    window = FetchWindow(editor.workWindow);
    // The panel's own total size replaces the scaled one; with both totals 0 the scaled one stays.
    if (panel.geometry.totalWidth != 0 || panel.geometry.totalHeight != 0) {
        window.state.virtualWidth = panel.geometry.totalWidth;
        window.state.virtualHeight = panel.geometry.totalHeight;
    }
    window.definition.scrolling = runtime::WindowScrolling::ResizeAtNextSet;
    Issue(FunctionCode::SetWindowDef, window);

    WindowBlock frame = FetchWindow(names::kDesignFrame);
    if (frame.returnCode == 0) {
        // The frame ends at the width it had, but each of the two calls brings a width that
        // differs from the one before.
        ++frame.state.width;
        Issue(FunctionCode::SetWindowDef, frame);
        --frame.state.width;
        Issue(FunctionCode::SetWindowDef, frame);
    }
    SelectWorkWindow();
}

}  // namespace editor
