#include "editor/testrun/test_run.h"

#include <bit>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/properties/property_list.h"
#include "editor/toolbar/toolbar.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/seams/display/help.h"

namespace editor {
namespace {

using runtime::KeyCode;
using runtime::PanelExtra;
using runtime::TextOption;
using runtime::WindowFlag;
using runtime::WindowOption;
using runtime::WindowStyle;

/// The low three bits of the panel's options mean the same in a window's.
constexpr std::uint8_t kSharedOptionBits = 0x07;

WindowStyle TestWindowStyle(const PanelBlock& panel) {
    const WindowStyle style = panel.properties.windowStyle;
    const bool hasMenu = panel.geometry.menuRows != 0;
    // A menu needs a frame that can carry it.
    if (hasMenu && style != WindowStyle::MainWindow && style != WindowStyle::Resizable)
        return WindowStyle::MainWindow;
    return style;
}

common::Flags<WindowFlag> TestWindowFlags(const PanelBlock& panel) {
    const auto& text = panel.properties.textOptions;
    common::Flags<WindowFlag> flags{};
    flags.set(WindowFlag::AutosizeToScreen, text.has(TextOption::AutosizeToScreen));
    flags.set(WindowFlag::NoBorder, text.has(TextOption::NoWindowBorder));
    flags.set(WindowFlag::NoTitleBar, text.has(TextOption::NoTitleBar));
    flags.set(WindowFlag::NoSystemMenu, text.has(TextOption::NoSystemMenu));
    flags.set(WindowFlag::NoTopBorder, panel.properties.flags.has(runtime::PanelFlag::NoTopBorder));
    return flags;
}

/// The window that the panel's own header asks for.
WindowBlock TestWindow(const PanelBlock& panel, const PanelSettings& settings) {
    const bool hasTotal = panel.geometry.totalWidth != 0;
    WindowBlock window;
    window.state = {.width = settings.width,
                    .height = settings.height,
                    .row = settings.row,
                    .column = settings.column,
                    .virtualWidth = hasTotal ? panel.geometry.totalWidth : settings.width,
                    .virtualHeight = hasTotal ? panel.geometry.totalHeight : settings.height,
                    .hasMenu = panel.geometry.menuRows,
                    .cellWidth = settings.cellWidth,
                    .cellHeight = settings.cellHeight};
    window.definition.name = Editor().editedPanel;
    window.definition.style = TestWindowStyle(panel);
    window.definition.color = settings.color;
    window.definition.flags = TestWindowFlags(panel);

    const std::uint8_t options = std::bit_cast<std::uint8_t>(panel.properties.options) & kSharedOptionBits;
    window.definition.options = std::bit_cast<common::Flags<WindowOption>>(options);
    const auto& extras = panel.properties.extras;
    window.definition.options.set(WindowOption::StatusBar, extras.has(PanelExtra::MessageLineInStatusBar));
    if (extras.has(PanelExtra::PopupMenu)) window.definition.show = runtime::ShowMode::PopupMenu;
    window.definition.extras.set(runtime::WindowExtra::WindowHelp, extras.has(PanelExtra::WindowHelp));
    window.definition.extras.set(runtime::WindowExtra::ClipChildren, extras.has(PanelExtra::ClipChildren));
    window.definition.cellUnits = panel.properties.cellUnits;
    window.definition.cellWidthDivision = panel.properties.cellWidthDivision;
    window.definition.cellHeightDivision = panel.properties.cellHeightDivision;

    if (const std::string_view title = panel.text(runtime::PanelText::Title); !title.empty()) {
        window.setTitle(title);
        window.state.hasCaption = panel.geometry.titleRows;
    }
    // The runtime then makes a parent window, whose top the toolbar takes.
    if (HasToolbar()) window.state.toolbarHeight = Editor().toolbarSettings.height;
    return window;
}

/// A panel with no key to return on is only shown, and its run would end before it was seen: for the run
/// it returns on Enter and Esc, as a new panel does.
void KeepRunOpen(PanelBlock& panel) {
    const std::string_view keys = panel.text(runtime::PanelText::ControlKeys);
    if (keys.size() >= sizeof(KeyCode) && common::Load<KeyCode>(common::AsBytes(keys)) != runtime::key::kNone)
        return;
    static_cast<void>(panel.setText(runtime::PanelText::ControlKeys,
                                    runtime::WordsAsText({runtime::key::kEnter, runtime::key::kEscape})));
}

/// Loads the panel into the current window with its own header values.
Result LoadTestPanel(const Name& name) {
    const Result loaded = CallWithName(FunctionCode::LoadPanel, name);
    PanelBlock panel;
    panel.properties.name = name;
    Issue(FunctionCode::GetPanelDef, panel);
    ApplyDesignedPanelHeader(panel);
    KeepRunOpen(panel);
    panel.geometry.row = 0;
    panel.geometry.column = 0;
    Issue(FunctionCode::SetPanelDef, panel);
    return loaded;
}

/// The panel's menu, as the editor keeps it until the panel is saved, in the menu bar of the window that the
/// panel has just been loaded into.
void ShowPanelMenu(const PanelBlock& panel) {
    DesignedMenu& menu = PanelMenu();
    if (!menu.hasMenu || panel.geometry.menuRows == 0) return;
    static_cast<void>(Call(FunctionCode::SetMenuDef, menu.block));
}

/// What the loads of a run or a placing answered: a panel that the window took from another must be given
/// back afterwards.
struct LoadedPanels {
    Result panel = Result::Ok;
    Result toolbar = Result::Ok;
};

/// Loads the toolbar into the parent window of the test window, in the way that `load` loads a panel, and
/// shows it. Answers what the load did; Ok without a toolbar.
template <typename Load>
Result ShowToolbarAbove(Load load) {
    if (!HasToolbar()) return Result::Ok;
    EditorState& editor = Editor();
    Issue(FunctionCode::SelectParentWindow);
    PanelSettings* const designed = editor.currentSettings;
    editor.currentSettings = &editor.toolbarSettings;
    const Result loaded = load(ToolbarPanelName());
    editor.currentSettings = designed;
    Issue(FunctionCode::DisplayWindow);
    Issue(FunctionCode::SelectChildWindow);
    return loaded;
}

/// Gives the panel and the toolbar back to the windows that they were taken from, and closes the window.
void CloseTestWindow(const Name& window, const LoadedPanels& loaded) {
    const EditorState& editor = Editor();
    if (loaded.panel != Result::Ok) {
        Issue(FunctionCode::ClearWindow);
        IssueWithName(FunctionCode::RestorePanel, editor.editedPanel);
    }
    if (loaded.toolbar != Result::Ok) IssueWithName(FunctionCode::RestorePanel, ToolbarPanelName());
    IssueWithName(FunctionCode::SelectWindow, window);
    Issue(FunctionCode::CloseWindow);
}

/// The window in which the user sizes and places the panel's: resizable, with no title, no scrolling and
/// nothing beyond what it shows.
WindowBlock PlacingWindow(const PanelBlock& panel, const PanelSettings& settings) {
    WindowBlock window = TestWindow(panel, settings);
    window.setTitle({});
    window.state.hasCaption = 0;
    window.state.virtualWidth = window.state.width;
    window.state.virtualHeight = window.state.height;
    window.definition.style = WindowStyle::Resizable;
    window.definition.scrolling = runtime::WindowScrolling::None;
    window.definition.show = runtime::ShowMode::Normal;
    return window;
}

/// Loads the panel as it is into the placing window, where it only shows: its fields take no input.
Result LoadPlacedPanel(const Name& name) {
    const Result loaded = CallWithName(FunctionCode::LoadPanel, name);
    PanelBlock panel;
    panel.properties.name = name;
    Issue(FunctionCode::GetPanelDef, panel);
    panel.properties.flags.set(runtime::PanelFlag::IgnoreEdits, true);
    KeepRunOpen(panel);
    Issue(FunctionCode::SetPanelDef, panel);
    return loaded;
}

/// The window as the user left it: its whole area is what shows, and its size and place are the panel's.
/// With a toolbar the window lies in a parent window, whose place is the panel's.
void TakePlacedWindow(const Name& name, PanelSettings& settings) {
    WindowBlock window = FetchWindow(name);
    window.state.virtualWidth = window.state.width;
    window.state.virtualHeight = window.state.height;
    settings.width = window.state.width;
    settings.height = window.state.height;
    settings.row = window.state.row;
    settings.column = window.state.column;
    Issue(FunctionCode::SetWindowDef, window);
    if (!HasToolbar()) return;
    // Asked for by its id, with no name.
    WindowBlock parent;
    parent.definition.name = Name{};
    parent.state.id = window.state.parentId;
    if (Call(FunctionCode::GetWindowDef, parent) != Result::Ok) return;
    settings.row = parent.state.row;
    settings.column = parent.state.column;
}

/// The window that shows the designed panel on its own, and what its loads answered.
struct ShownPanel {
    Name window;
    LoadedPanels loaded;
};

/// Shows the designed panel, with its own header values, in the window that `makeWindow` makes for it,
/// loaded as `load` loads a panel, with its toolbar above it.
template <typename MakeWindow, typename Load>
ShownPanel ShowDesignedPanel(MakeWindow makeWindow, Load load) {
    EditorState& editor = Editor();
    RedisplayWorkPanel();
    FetchPanelDefinition();
    PanelBlock designed = editor.panel;
    ApplyDesignedPanelHeader(designed);
    WindowBlock window = makeWindow(designed, *editor.currentSettings);
    Issue(FunctionCode::OpenWindow, window);
    const Result panel = load(editor.editedPanel);
    ShowPanelMenu(designed);
    const LoadedPanels loaded{.panel = panel, .toolbar = ShowToolbarAbove(load)};
    Issue(FunctionCode::DisplayWindow);
    return {window.definition.name, loaded};
}

bool IsPlacedAlike(const PanelSettings& one, const PanelSettings& other) {
    return one.row == other.row && one.column == other.column && one.width == other.width &&
           one.height == other.height;
}

}  // namespace

void PlacePanelWindow() {
    EditorState& editor = Editor();
    // A new size or place is a change of the panel, to be undone and saved as any other.
    const PanelSettings before = *editor.currentSettings;
    TakeProvisionalSnapshot();
    const ShownPanel shown = ShowDesignedPanel(PlacingWindow, LoadPlacedPanel);

    EventBlock placing;
    placing.control.panelName = editor.editedPanel;
    placing.control.returnOnResize = 'y';
    for (;;) {
        Issue(FunctionCode::GetInput, placing);
        if (placing.record.key == runtime::event::kWindowResized)
            TakePlacedWindow(shown.window, *editor.currentSettings);
        else if (placing.record.key != runtime::event::kRawKey)
            break;
    }

    CloseTestWindow(shown.window, shown.loaded);
    ActivateWorkWindow();
    if (IsPlacedAlike(before, *editor.currentSettings)) WithdrawProvisionalSnapshot();
    if (editor.currentObject == kPanelObject) RefreshPropertyList();
}

void TestRunPanel() {
    const EditorState& editor = Editor();
    const ShownPanel shown = ShowDesignedPanel(TestWindow, LoadTestPanel);

    // The help the panel would ask for is the program's, which the editor's own file is not.
    runtime::display::SuppressHelpFile(true);
    EventBlock run;
    run.control.panelName = editor.editedPanel;
    do {
        Issue(FunctionCode::GetInput, run);
    } while (run.record.key == runtime::event::kRawKey);
    runtime::display::SuppressHelpFile(false);

    CloseTestWindow(shown.window, shown.loaded);
    ActivateWorkWindow();
}

}  // namespace editor
