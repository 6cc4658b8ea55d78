#include "editor/windows/editor_windows.h"

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/windows/main_window.h"
#include "editor/windows/rulers.h"

namespace editor {
namespace {

using runtime::WindowOption;
using runtime::WindowStyle;

/// Frames, panes and splitters are measured in cells of 2 by 4 pixels, as the main window is.
constexpr std::int16_t kFrameCellWidth = 2;
constexpr std::int16_t kFrameCellHeight = 4;
/// The rows of the captions over the design area and the panes.
constexpr std::int16_t kCaptionRows = 4;
constexpr std::int16_t kSplitterWidth = 2;
/// Narrower panes are closed.
constexpr std::int16_t kNarrowestPanes = 50;
/// A closed pane lies this far beyond the right edge of the screen window.
constexpr std::int16_t kClosedPaneSize = 50;

/// How the right-hand panes are divided; they last as long as the editor runs.
struct PaneLayout {
    /// Of the panes on the right; 0 when they are closed.
    std::int16_t paneWidth = 140;
    /// Of the property pane; the tree pane takes the rest.
    std::int16_t propertyHeight = 0;
} panes;

struct WindowPlace {
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;
    std::int16_t height;
};

/// A pane of no width or height is put out of sight, beyond its parent's edge.
WindowPlace Visible(WindowPlace place) {
    if (place.width <= 0)
        place = {place.row, static_cast<std::int16_t>(-kClosedPaneSize), kClosedPaneSize, place.height};
    if (place.height <= 0)
        place = {static_cast<std::int16_t>(-kClosedPaneSize), place.column, place.width, kClosedPaneSize};
    return place;
}

WindowBlock ChildWindow(const Name& name, runtime::WindowId parent, WindowPlace place) {
    WindowBlock block;
    block.state = {.parentId = parent,
                   .width = place.width,
                   .height = place.height,
                   .row = place.row,
                   .column = place.column,
                   .virtualWidth = place.width,
                   .virtualHeight = place.height,
                   .cellWidth = kFrameCellWidth,
                   .cellHeight = kFrameCellHeight};
    block.definition.name = name;
    block.definition.panelName = name;
    block.definition.scrolling = runtime::WindowScrolling::None;
    return block;
}

/// A panel with nothing in it but its size, for the frames and splitters.
void SetEmptyPanel(const Name& name, std::int16_t width, std::int16_t height) {
    PanelBlock panel;
    panel.properties.name = name;
    panel.geometry.width = width;
    panel.geometry.height = height;
    Issue(FunctionCode::SetPanelDef, panel);
}

runtime::WindowId OpenWindowOf(WindowBlock block) {
    Issue(FunctionCode::OpenWindow, block);
    return FetchWindow(block.definition.name).state.id;
}

void Place(const Name& name, WindowPlace place) {
    WindowBlock block = FetchWindow(name);
    if (block.returnCode != 0) return;
    place = Visible(place);
    block.state.row = place.row;
    block.state.column = place.column;
    block.state.width = place.width;
    block.state.height = place.height;
    block.state.virtualWidth = place.width;
    block.state.virtualHeight = place.height;
    Issue(FunctionCode::SetWindowDef, block);
}

/// Stores a field again, changed as `change` says; fields that move or grow are deleted first.
template <typename Change>
void ChangeField(runtime::FieldId id, Change change) {
    FieldBlock field(id);
    if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) return;
    Issue(FunctionCode::DeleteField, field);
    change(field.layout, field.attributes);
    Issue(FunctionCode::SetFieldDef, field);
}

/// The tree control fills its pane. It is stored again in place, so that the control keeps its items and is
/// only resized.
void LayoutTreePanel(WindowPlace place) {
    constexpr runtime::FieldId kTree = 1;
    FieldBlock field(kTree);
    if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) return;
    field.layout.width = static_cast<std::int16_t>(place.width * runtime::kTenths);
    field.layout.height = static_cast<std::int16_t>(place.height * runtime::kTenths);
    field.attributes.flags.set(runtime::FieldFlag::NoDeleteOnResize);
    Issue(FunctionCode::SetFieldDef, field);
}

/// A list of rows of a label (field 1) and a value (field 2) in repeat group 1: the label takes the left
/// half, the value the right one, and the scroll bar the right edge.
void LayoutListPanel(WindowPlace place) {
    constexpr runtime::FieldId kLabel = 1, kValue = 2;
    constexpr std::int16_t kGap = 50, kScrollBarWidth = 8, kValueColor = 8;
    const auto tenths = [](int cells) { return static_cast<std::int16_t>(cells * runtime::kTenths); };
    const std::int16_t half = static_cast<std::int16_t>(place.width / 2);

    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    Issue(FunctionCode::DeleteRepeatGroup, group);
    ChangeField(kLabel, [&](runtime::FieldLayout& layout, runtime::FieldAttributes&) {
        layout.width = static_cast<std::int16_t>(tenths(half - layout.head.column) - kGap);
    });
    ChangeField(kValue, [&](runtime::FieldLayout& layout, runtime::FieldAttributes& attributes) {
        layout.head.column = static_cast<std::int16_t>(half - 4);
        layout.width = static_cast<std::int16_t>(tenths(half) - kGap);
        attributes.color = kValueColor;
    });
    ChangeField(group.layout.verticalScrollBar, [&](runtime::FieldLayout& layout, runtime::FieldAttributes&) {
        layout.head.column = static_cast<std::int16_t>(place.width - kScrollBarWidth);
        layout.height = tenths(place.height);
    });
    const std::int16_t rows = group.layout.rows;
    group.layout.width = tenths(place.width);
    group.layout.height = tenths(place.height);
    group.layout.rows = 100;
    Issue(FunctionCode::SetRepeatGroupDef, group);
    // The group is laid out anew only when it is stored afresh, and it keeps what it is given after that:
    // the rows it shows now come from the group as laid out, not from before.
    RepeatGroupBlock laidOut(1);
    if (Call(FunctionCode::GetRepeatGroupDef, laidOut) != Result::Ok) return;
    laidOut.layout.rows = rows;
    Issue(FunctionCode::SetRepeatGroupDef, laidOut);
}

/// Fits a pane's panel to the pane window, which is selected, of this size in its cells.
void FitPanePanel(const Name& pane, WindowPlace place) {
    IssueWithName(FunctionCode::SelectWindow, pane);
    if (place.width > 0 && place.height > 0) {
        if (pane == names::kTreeWindow) LayoutTreePanel(place);
        if (pane == names::kPropertyWindow) LayoutListPanel(place);
    }
    Issue(FunctionCode::DisplayWindow);
}

/// A frame and the pane window that fills it, with the pane's panel fitted to it.
void PlacePane(const Name& frame, const Name& pane, WindowPlace place) {
    Place(frame, place);
    Place(pane, {0, 0, place.width, place.height});
    FitPanePanel(pane, place);
    SelectWorkWindow();
}

/// Opens a window that holds a panel of the editor's own file, inside a frame of the same size.
void OpenPaneInFrame(const Name& frame, const Name& pane, runtime::WindowId screen, WindowPlace place) {
    WindowBlock frameBlock = ChildWindow(frame, screen, place);
    frameBlock.definition.options = {WindowOption::SizeChildrenToFit};
    const runtime::WindowId frameId = OpenWindowOf(frameBlock);
    SetEmptyPanel(frame, place.width, place.height);

    WindowBlock paneBlock = ChildWindow(pane, frameId, {0, 0, place.width, place.height});
    paneBlock.definition.style = WindowStyle::NoBorder;
    Issue(FunctionCode::OpenWindow, paneBlock);
    IssueWithName(FunctionCode::LoadPanel, pane);
    FitPanePanel(pane, place);
}

/// The caption over the panes moves with them.
void PlacePaneCaption(std::int16_t column, std::int16_t width) {
    constexpr std::int16_t kPaneCaption = 2;
    IssueWithName(FunctionCode::SelectWindow, names::kScreenWindow);
    StaticBlock caption;
    caption.layout.id = kPaneCaption;
    if (Call(FunctionCode::GetStaticDef, caption) == Result::Ok) {
        Issue(FunctionCode::DeleteStatic, caption);
        caption.layout.column = column;
        caption.layout.width = static_cast<std::int16_t>(width * runtime::kTenths);
        caption.setText(" Objects and properties");
        Issue(FunctionCode::SetStaticDef, caption);
    }
    Issue(FunctionCode::DisplayWindow);
}

}  // namespace

void PlaceWindow(const Name& name, std::int16_t row, std::int16_t column, std::int16_t width,
                 std::int16_t height) {
    Place(name, {row, column, width, height});
}

WindowBlock FetchWindow(const Name& name) {
    WindowBlock block;
    block.definition.name = name;
    Issue(FunctionCode::GetWindowDef, block);
    return block;
}

void OpenPaneWindows() {
    const WindowBlock main = FetchWindow(names::kMainWindow);
    const std::int16_t top = EditorLayout().screenRow;
    const std::int16_t width = main.state.width;
    const std::int16_t height = static_cast<std::int16_t>(main.state.height - top);

    WindowBlock screen = ChildWindow(names::kScreenWindow, main.state.id, {top, 0, width, height});
    screen.definition.style = WindowStyle::NoBorder;
    screen.definition.options = {WindowOption::Use3DEffects};
    const runtime::WindowId screenId = OpenWindowOf(screen);
    IssueWithName(FunctionCode::LoadPanel, names::kScreenWindow);
    Issue(FunctionCode::DisplayWindow);

    const std::int16_t paneColumn = static_cast<std::int16_t>(width - panes.paneWidth);
    const std::int16_t designWidth = static_cast<std::int16_t>(paneColumn - kSplitterWidth);
    const std::int16_t designHeight = static_cast<std::int16_t>(height - kCaptionRows);

    WindowBlock frame =
        ChildWindow(names::kDesignFrame, screenId, {kCaptionRows, 0, designWidth, designHeight});
    frame.definition.options = {WindowOption::Use3DEffects, WindowOption::SizeChildrenToFit};
    const runtime::WindowId frameId = OpenWindowOf(frame);
    SetEmptyPanel(names::kDesignFrame, designWidth, designHeight);
    Issue(FunctionCode::DisplayWindow);

    WindowBlock owner = ChildWindow(names::kOwnerWindow, frameId, {0, 0, designWidth, designHeight});
    owner.definition.style = WindowStyle::SunkenBorder;
    owner.definition.options = frame.definition.options;
    owner.state.hasCaption = -1;
    const runtime::WindowId ownerId = OpenWindowOf(owner);
    SetEmptyPanel(names::kOwnerWindow, 50, 50);
    Issue(FunctionCode::DisplayWindow);

    OpenWorkWindow(ownerId);
    if (ShowsRulers()) ShowRulers(ownerId);

    WindowBlock splitter = ChildWindow(names::kSplitter, screenId, {0, designWidth, kSplitterWidth, height});
    splitter.definition.style = WindowStyle::VerticalSplitter;
    OpenWindowOf(splitter);
    SetEmptyPanel(names::kSplitter, kSplitterWidth, height);
    Issue(FunctionCode::DisplayWindow);

    panes.propertyHeight = static_cast<std::int16_t>(height / 2);
    const std::int16_t treeHeight =
        static_cast<std::int16_t>(height - panes.propertyHeight - kCaptionRows - 1);
    OpenPaneInFrame(names::kTreeFrame, names::kTreeWindow, screenId,
                    {kCaptionRows, paneColumn, panes.paneWidth, treeHeight});

    WindowBlock divider =
        ChildWindow(names::kPaneSplitter, screenId,
                    {static_cast<std::int16_t>(kCaptionRows + treeHeight), paneColumn, panes.paneWidth, 1});
    divider.definition.style = WindowStyle::HorizontalSplitter;
    OpenWindowOf(divider);
    SetEmptyPanel(names::kPaneSplitter, panes.paneWidth, 1);
    Issue(FunctionCode::DisplayWindow);

    OpenPaneInFrame(names::kPropertyFrame, names::kPropertyWindow, screenId,
                    {static_cast<std::int16_t>(height - panes.propertyHeight), paneColumn, panes.paneWidth,
                     panes.propertyHeight});
}

void LayoutPropertyPanes() {
    const WindowBlock main = FetchWindow(names::kMainWindow);
    if (main.definition.show == runtime::ShowMode::Minimised) return;
    // Each window is selected to be placed; the one that was current is current again afterwards, for the
    // wait that goes on in it.
    WindowBlock current;
    const bool hasCurrent = Call(FunctionCode::GetWindowDef, current) == Result::Ok;
    const std::int16_t top = EditorLayout().screenRow;
    const std::int16_t width = main.state.width;
    const std::int16_t height = static_cast<std::int16_t>(main.state.height - top);
    Place(names::kScreenWindow, {top, 0, width, height});

    if (panes.paneWidth > width - kSplitterWidth)
        panes.paneWidth = static_cast<std::int16_t>(width - kSplitterWidth);
    if (panes.paneWidth < kNarrowestPanes) panes.paneWidth = 0;
    const std::int16_t pane = panes.paneWidth;
    const std::int16_t paneColumn = static_cast<std::int16_t>(width - pane);
    const std::int16_t properties = panes.propertyHeight;
    const std::int16_t treeHeight = static_cast<std::int16_t>(height - properties - kCaptionRows - 1);

    // A toolbar takes the top of the design area, with its splitter under it.
    const auto designWidth = static_cast<std::int16_t>(paneColumn - kSplitterWidth);
    const std::int16_t toolbarRows = ToolbarAreaRows();
    PlaceToolbarArea(designWidth);
    Place(names::kDesignFrame, {static_cast<std::int16_t>(kCaptionRows + toolbarRows), 0, designWidth,
                                static_cast<std::int16_t>(height - kCaptionRows - toolbarRows)});
    Place(names::kSplitter,
          {0, static_cast<std::int16_t>(paneColumn - kSplitterWidth), kSplitterWidth, height});
    PlacePane(names::kTreeFrame, names::kTreeWindow, {kCaptionRows, paneColumn, pane, treeHeight});
    Place(names::kPaneSplitter, {static_cast<std::int16_t>(height - properties - 1), paneColumn, pane, 1});
    PlacePane(names::kPropertyFrame, names::kPropertyWindow,
              {static_cast<std::int16_t>(height - properties), paneColumn, pane, properties});
    PlacePaneCaption(paneColumn, pane);
    ShowPanelName();
    if (hasCurrent) IssueWithName(FunctionCode::SelectWindow, current.definition.name);
}

bool AwaitSplitterDrop(const Name& splitter) {
    EventBlock& events = Editor().events;
    events.record.next.id = 0;
    events.record.cursorMode = {};
    events.control.panelName = splitter;
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 0;
    events.control.mouseReporting = runtime::MouseReporting::On;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    events.control.cursorShape = runtime::CursorShape::Default;
    Issue(FunctionCode::GetInput, events);
    return events.record.key == runtime::event::kMouseClick;
}

void DragSplitter(const Name& splitter) {
    if (!AwaitSplitterDrop(splitter)) return;
    const EventBlock& events = Editor().events;

    // The drop is reported as the corner where the splitter landed, in the screen window's cells.
    const WindowBlock screen = FetchWindow(names::kScreenWindow);
    if (splitter == names::kSplitter) {
        const std::int16_t width = screen.state.width;
        int paneWidth = width - events.record.cursorColumn - kSplitterWidth;
        if (paneWidth < kNarrowestPanes) paneWidth = 0;
        if (paneWidth >= width - kNarrowestPanes - kSplitterWidth) paneWidth = width - kSplitterWidth;
        panes.paneWidth = static_cast<std::int16_t>(paneWidth);
    } else {
        constexpr int kLowestProperties = 5;
        const std::int16_t height = screen.state.height;
        int properties = height - events.record.cursorRow - 1;
        if (properties < kLowestProperties) properties = 0;
        if (properties > height - kCaptionRows - kLowestProperties) properties = height - kLowestProperties;
        panes.propertyHeight = static_cast<std::int16_t>(properties);
    }
    LayoutPropertyPanes();
    ActivateWorkWindow();
}

void ActivateMainWindow() {
    IssueWithName(FunctionCode::ActivateWindow, names::kMainWindow);
    Editor().events.control.panelName = names::kMainWindow;
}

void ActivateWorkWindow() {
    EditorState& editor = Editor();
    IssueWithName(FunctionCode::ActivateWindow, editor.workWindow);
    editor.events.control.panelName = editor.editedPanel;
}

void SelectWorkWindow() {
    IssueWithName(FunctionCode::SelectWindow, Editor().workWindow);
}

void RefreshDesignSurface(runtime::CaptureRequest capture) {
    const EditorState& editor = Editor();
    EventBlock once;
    once.record.cursorMode = {runtime::CursorMode::StartAtCell, runtime::CursorMode::NoField};
    once.record.cursorRow = editor.cursorRow;
    once.record.cursorColumn = editor.cursorColumn;
    once.control.panelName = editor.editedPanel;
    once.control.capture = capture;
    AdjustCaptureLetter(once);
    once.control.wait = runtime::WaitMode::NoInput;
    SelectWorkWindow();
    Issue(FunctionCode::GetInput, once);
}

void RedisplayWorkPanel() {
    RefreshDesignSurface(runtime::CaptureRequest::Release);
}

void ShowScreenCaption(std::string_view text) {
    constexpr std::int16_t kDesignCaption = 1;
    IssueWithName(FunctionCode::SelectWindow, names::kScreenWindow);
    StaticBlock caption;
    caption.layout.id = kDesignCaption;
    if (Call(FunctionCode::GetStaticDef, caption) == Result::Ok) {
        caption.setText(" " + std::string(text));
        Issue(FunctionCode::SetStaticDef, caption);
        Issue(FunctionCode::DisplayWindow);
    }
    SelectWorkWindow();
}

void ShowPanelName() {
    const EditorState& editor = Editor();
    const bool unnamed = editor.designedPanel == names::kUnnamedPanel;
    ShowScreenCaption(unnamed ? std::string("No name") : std::string(editor.designedPanel.trimmed()));
}

}  // namespace editor
