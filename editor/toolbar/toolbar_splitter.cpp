#include "editor/toolbar/toolbar_splitter.h"

#include <algorithm>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_entry.h"
#include "editor/entry/editor_state.h"
#include "editor/toolbar/toolbar.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/store/windows/window_list.h"

namespace editor {
namespace {

/// The design area begins under its caption, in the screen window's rows of 4 pixels.
constexpr int kCaptionRows = 4;
constexpr int kPixelsPerRow = 4;
/// A toolbar keeps room for one row of small tools, and leaves room for the design area below it.
constexpr int kLowestToolbarRows = 5;
constexpr int kRowsKeptBelow = 14;
constexpr int kBorderRows = 1;

/// Within the rows that a toolbar may have, in pixels.
int FittedToolbarHeight(int rows) {
    const int screenRows = FetchWindow(names::kScreenWindow).state.height;
    const int highest = std::max(kLowestToolbarRows, screenRows - kRowsKeptBelow);
    return std::clamp(rows, kLowestToolbarRows, highest) * kPixelsPerRow;
}

}  // namespace

void OpenToolbarSplitter(std::int16_t row, std::int16_t width) {
    WindowBlock splitter;
    splitter.state = {.parentId = FetchWindow(names::kScreenWindow).state.id,
                      .width = width,
                      .height = 1,
                      .row = row,
                      .virtualWidth = width,
                      .virtualHeight = 1,
                      .cellWidth = 2,
                      .cellHeight = 4};
    splitter.definition.name = names::kToolbarSplitter;
    splitter.definition.panelName = names::kToolbarSplitter;
    splitter.definition.style = runtime::WindowStyle::HorizontalSplitter;
    splitter.definition.scrolling = runtime::WindowScrolling::None;
    Issue(FunctionCode::OpenWindow, splitter);
    PanelBlock panel;
    panel.properties.name = names::kToolbarSplitter;
    panel.geometry.width = width;
    panel.geometry.height = 1;
    Issue(FunctionCode::SetPanelDef, panel);
    Issue(FunctionCode::DisplayWindow);
}

void ToolbarSplitterEvents() {
    if (!AwaitSplitterDrop(names::kToolbarSplitter)) return;
    const EventBlock& events = Editor().events;

    // The splitter is dropped on a row of the screen window: the toolbar takes the rows above it, less the
    // one of its frame's border.
    const int height = FittedToolbarHeight(events.record.cursorRow - kCaptionRows - kBorderRows);
    ResizeToolbar(height - ToolbarHeight());
    ActivateWorkWindow();
}

runtime::Window ToolbarLineNeighbour(runtime::Window pane) {
    if (!IsEditorAtWork() || !HasToolbar() || !pane) return {};
    const Name& name = pane.definition().name;
    if (name == names::kWorkWindow) return runtime::FindWindowRecord(names::kToolbarWindow);
    if (name == names::kToolbarWindow) return runtime::FindWindowRecord(names::kWorkWindow);
    return {};
}

bool TakeToolbarLineDrop() {
    const std::optional<int> moved = runtime::display::TakeSplitterDrop();
    if (!moved) return false;
    const int rows = (ToolbarHeight() + *moved + kPixelsPerRow / 2) / kPixelsPerRow;
    const int height = FittedToolbarHeight(rows);
    if (height != ToolbarHeight()) ResizeToolbar(height - ToolbarHeight());
    ActivateWorkWindow();
    return true;
}

}  // namespace editor
