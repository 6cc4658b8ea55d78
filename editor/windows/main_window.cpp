#include "editor/windows/main_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"
#include "editor/generator/generate_command.h"
#include "editor/help/help.h"
#include "editor/menus/menu_editor.h"
#include "editor/objects/object_commands.h"
#include "editor/objecttext/field_values.h"
#include "editor/objecttext/object_text.h"
#include "editor/options/key_names.h"
#include "editor/options/option_commands.h"
#include "editor/pickers/file_pickers.h"
#include "editor/propertypickers/image_sources.h"
#include "editor/surface/design_surface.h"
#include "editor/taborder/tab_order.h"
#include "editor/testrun/test_run.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tools/option_tables.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

using runtime::KeyCode;
namespace key = runtime::key;
namespace event = runtime::event;

/// The rows of the main window's panel: the tools, the labels of the object text line and the line. The
/// screen area under them keeps its rows whatever the panel takes.
constexpr std::int16_t kMainPanelRows = 20;
constexpr std::int16_t kScreenRows = 68;

constexpr WindowLayout kTextLogoLayout{.mainWidth = 312,
                                       .mainHeight = kMainPanelRows + kScreenRows,
                                       .mainRow = 12,
                                       .mainColumn = 4,
                                       .screenRow = kMainPanelRows,
                                       // The design frame's inside, within its sunken border.
                                       .workWidth = 336,
                                       .workHeight = 248};

constexpr std::string_view kTitleStem = "PLD - ";
constexpr std::string_view kNoFile = "no file";

constexpr runtime::FieldId kLogoField = 1;
constexpr std::size_t kLongestBanner = 50;
/// An image logo names its bitmap in these characters of its value.
constexpr std::size_t kLogoImageStart = 8;
constexpr std::size_t kLogoImageLength = 12;
constexpr std::string_view kLogoImage = "pld.bmp";

/// The banner of a text logo, or the bitmap of an image logo.
void FillLogo() {
    FieldBlock field(kLogoField);
    if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) return;
    std::string value;
    if (field.attributes.controlType == runtime::ControlType::Image) {
        value = std::string(field.text(runtime::FieldText::Value));
        value.resize(std::max(value.size(), kLogoImageStart + kLogoImageLength), ' ');
        common::CopyPadded(std::span(value).subspan(kLogoImageStart, kLogoImageLength), kLogoImage);
    } else {
        value = "Panel editor " + std::string(runtime::kBuildTraits.version);
        value.resize(kLongestBanner, ' ');
    }
    if (!field.setText(runtime::FieldText::Value, value)) return;
    Issue(FunctionCode::SetFieldDef, field);
    // The logo has no value area: the field shows the value of its block.
    Issue(FunctionCode::DisplayField, field);
}

constexpr std::int16_t kWaitCursor = 6;

/// Tool codes, which the main window's buttons return, begin above this.
constexpr KeyCode kLastKeyBeforeTools = 500;
constexpr KeyCode kMenuTool = 512;
constexpr KeyCode kToolbarTool = 527;

std::string MainTitle() {
    const std::string& file = Editor().panelFileName;
    return std::string(kTitleStem) + (file.empty() ? std::string(kNoFile) : file);
}

void PrepareMainEvents() {
    EventBlock& events = Editor().events;
    events.record.cursorMode = {runtime::CursorMode::StartAtCell};
    events.record.cursorRow = 0;
    events.record.cursorColumn = 0;
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = runtime::MouseReporting::On;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::ForInput;
    events.control.cursorShape = runtime::CursorShape::None;
}

/// The commands that work on the edited panel, be it the toolbar; the others go back to the designed panel.
bool WorksOnEditedPanel(std::int16_t id) {
    using enum MenuCommand;
    constexpr MenuCommand kOnEdited[]{PickImageSource,
                                      DeleteCurrent,
                                      DisplayOptions,
                                      InputOptions,
                                      DataOptions,
                                      ValueOptions,
                                      SupportOptions,
                                      GroupOptions,
                                      RepeatGroupOptions,
                                      DeleteGroup,
                                      DeleteRepeatGroup,
                                      Cut,
                                      Copy,
                                      Paste,
                                      DeleteSelection,
                                      Align};
    const auto command = static_cast<MenuCommand>(id);
    return (command >= InsertFirst && command <= InsertLast) ||
           std::ranges::find(kOnEdited, command) != std::end(kOnEdited);
}

/// Whether the id is one of the commands of the main menu's table, whether or not it does anything.
bool IsMenuCommand(std::int16_t id) {
    constexpr std::pair<std::int16_t, std::int16_t> kCommandRanges[]{
        {21, 30}, {41, 56}, {61, 65}, {81, 87}, {101, 113}, {121, 122}, {142, 144}, {161, 166}, {999, 999}};
    return std::ranges::any_of(kCommandRanges,
                               [id](const auto& range) { return id >= range.first && id <= range.second; });
}

/// A menu id that is neither a command nor one that the program listed: the main window waits again.
bool IsPassedOver(std::int16_t menuId) {
    return MatchCallerMenu(menuId) == CallerMatch::None && !IsMenuCommand(menuId);
}

/// Carries out a menu command. Commands that this editor does not have yet change nothing.
MainWindowTurn RunMenuCommand(MenuCommand command) {
    if (!WorksOnEditedPanel(static_cast<std::int16_t>(command)))
        static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
    switch (command) {
        case MenuCommand::CreateToolbar:
            CreateToolbarCommand(AfterCreating::EditToolbar);
            return MainWindowTurn::Continue;
        case MenuCommand::RemoveToolbar: RemoveToolbar(); return MainWindowTurn::Continue;
        case MenuCommand::NewPanel:
            if (ConfirmExitPanel() == DialogEnd::Accepted) NewOrOpenPanel(PanelChoice::New);
            return MainWindowTurn::Continue;
        case MenuCommand::OpenPanel:
            if (ConfirmExitPanel() == DialogEnd::Accepted) NewOrOpenPanel(PanelChoice::Open);
            return MainWindowTurn::Continue;
        case MenuCommand::DeletePanel: DeletePanel(); return MainWindowTurn::Continue;
        case MenuCommand::OpenFile:
        case MenuCommand::NewFile: {
            if (ConfirmExitPanel() != DialogEnd::Accepted) return MainWindowTurn::Continue;
            std::string name = Editor().panelFileName;
            const DialogEnd end = command == MenuCommand::OpenFile
                                      ? PickFile(name, "pan", PickMode::PanelFile)
                                      : NewFileDialog();
            if (end == DialogEnd::Accepted) NewOrOpenPanel(PanelChoice::New);
            return MainWindowTurn::Continue;
        }
        case MenuCommand::Save:
        case MenuCommand::SaveAs:
            static_cast<void>(
                SavePanelCommand(command == MenuCommand::SaveAs ? SaveKind::SaveAs : SaveKind::Save));
            return MainWindowTurn::Continue;
        case MenuCommand::TestRun: TestRunPanel(); return MainWindowTurn::Continue;
        case MenuCommand::PlaceWindow: PlacePanelWindow(); return MainWindowTurn::Continue;
        case MenuCommand::Generate: GenerateCommand(); return MainWindowTurn::Continue;
        case MenuCommand::TabOrder: PickTabOrder(TabOrderStart::Menu); return MainWindowTurn::Continue;
        case MenuCommand::EditMenu: static_cast<void>(EditPanelMenu()); return MainWindowTurn::Continue;
        case MenuCommand::PickImageSource: PickImageSourceCommand(); return MainWindowTurn::Continue;
        case MenuCommand::Exit:
            if (ConfirmExitPanel() != DialogEnd::Accepted) return MainWindowTurn::Continue;
            ActivateMainWindow();
            return MainWindowTurn::Exit;
        default:
            if (RunOptionCommand(static_cast<std::int16_t>(command)) ||
                RunHelpCommand(static_cast<std::int16_t>(command)))
                return MainWindowTurn::Continue;
            static_cast<void>(RunObjectCommand(static_cast<std::int16_t>(command)));
            return MainWindowTurn::Continue;
    }
}

MainWindowTurn TurnFor(CallerMatch match) {
    return match == CallerMatch::Plain ? MainWindowTurn::CallerEntry : MainWindowTurn::CallerEntryAfterAction;
}

/// The font and colour tools only move the design cursor to the cell that the event reports.
constexpr KeyCode kFontTool = 520, kColourTool = 526;
constexpr KeyCode kTabOrderTool = 524;

/// Carries out a tool that works on the surface. False for a code that is no tool of these.
bool RunSurfaceTool(KeyCode tool) {
    EditorState& editor = Editor();
    switch (tool) {
        case kMenuTool:
            static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
            static_cast<void>(EditPanelMenu());
            return true;
        case kToolbarTool:
            static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
            CreateToolbarCommand(AfterCreating::EditToolbar);
            return true;
        case kFontTool:
        case kColourTool:
            editor.cursorRow = editor.events.record.cursorRow;
            editor.cursorColumn = editor.events.record.cursorColumn;
            return true;
        case kTabOrderTool: PickTabOrder(TabOrderStart::Tool); return true;
        default: return RunObjectTool(tool);
    }
}

/// Hands control to the program for an entry of its lists, after the editor's own action for an entry
/// with 1000 added.
MainWindowTurn HandOverToCaller(CallerMatch match, KeyCode key, std::int16_t menuId) {
    if (Editor().events.control.panelName != Editor().editedPanel) ActivateWorkWindow();
    ReportObjectToCaller(key, menuId);
    return TurnFor(match);
}

}  // namespace

const WindowLayout& EditorLayout() {
    return kTextLogoLayout;
}

void ShowLogo() {
    WindowBlock window;
    window.definition.name = names::kLogoPanel;
    window.definition.panelName = names::kLogoPanel;
    window.definition.show = runtime::ShowMode::Hidden;
    Issue(FunctionCode::OpenWindow, window);

    FillLogo();
    Editor().currentObject = kPanelObject;
    Issue(FunctionCode::DisplayWindow);

    WindowBlock shown = FetchWindow(names::kLogoPanel);
    shown.definition.show = runtime::ShowMode::Normal;
    Issue(FunctionCode::SetWindowDef, shown);
    runtime::ShortBlock cursor{.returnCode = kWaitCursor};
    Issue(FunctionCode::SetMousePointer, cursor);

    EventBlock wait;
    wait.control.panelName = names::kLogoPanel;
    wait.control.wait = runtime::WaitMode::RunningTimeout;
    wait.control.timeoutSeconds = 1;
    Issue(FunctionCode::GetInput, wait);
}

void OpenMainWindow() {
    const WindowLayout& layout = EditorLayout();
    WindowBlock window;
    window.state = {.width = layout.mainWidth,
                    .height = layout.mainHeight,
                    .row = layout.mainRow,
                    .column = layout.mainColumn,
                    .virtualWidth = layout.mainWidth,
                    .virtualHeight = layout.mainHeight,
                    .hasCaption = -1,
                    .hasMenu = runtime::kHasMenu,
                    .cellWidth = 2,
                    .cellHeight = 4};
    window.definition.name = names::kMainWindow;
    window.definition.menuName = names::kMainMenu;
    window.definition.flags = {runtime::WindowFlag::HasMenuKeys};
    // The runtime gives a menu bar only to a window framed as a main window.
    window.definition.style = runtime::WindowStyle::MainWindow;
    window.definition.options = {runtime::WindowOption::Use3DEffects};
    window.definition.scrolling = runtime::WindowScrolling::None;
    window.setTitle(MainTitle());
    Issue(FunctionCode::OpenWindow, window);
}

void LoadMainPanel() {
    IssueWithName(FunctionCode::LoadPanel, names::kMainWindow);
    ResetObjectText();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, &ObjectTextLine()));
    Issue(FunctionCode::DisplayWindow);
}

void UpdateMainTitle() {
    WindowBlock window = FetchWindow(names::kMainWindow);
    if (window.returnCode != 0) return;
    window.setTitle(MainTitle());
    Issue(FunctionCode::SetWindowDef, window);
}

std::optional<MainWindowTurn> CarryOutMainWindowEvent() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    const KeyCode key = events.record.key;
    if (key == event::kCloseRequest) {
        events.record.key = event::kMenuSelected;
        events.record.eventValue = static_cast<std::int16_t>(MenuCommand::Exit);
    }
    if (events.record.key == event::kMenuSelected) {
        const auto command = static_cast<MenuCommand>(events.record.eventValue);
        const std::int16_t menuId = events.record.eventValue;
        const CallerMatch match = MatchCallerMenu(menuId);
        if (match == CallerMatch::Plain) {
            // The program meets the panel that the command would have worked on.
            if (!WorksOnEditedPanel(menuId)) static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
            return HandOverToCaller(match, event::kMenuSelected, menuId);
        }
        // An id that is no command is passed over: the main window waits again.
        if (IsPassedOver(menuId)) return std::nullopt;
        // A command works in the work window, wherever it was chosen, and the event loop goes on there.
        if (events.control.panelName != editor.editedPanel) ActivateWorkWindow();
        const MainWindowTurn turn = RunMenuCommand(command);
        if (match == CallerMatch::None || turn == MainWindowTurn::Exit) return turn;
        return HandOverToCaller(match, event::kMenuSelected, menuId);
    }
    if (key > kLastKeyBeforeTools) {
        const CallerMatch match = MatchCallerKey(key);
        if (match == CallerMatch::Plain) {
            static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
            return HandOverToCaller(match, key, 0);
        }
        if (!RunSurfaceTool(key)) return std::nullopt;
        if (match == CallerMatch::None) return MainWindowTurn::Continue;
        return HandOverToCaller(match, key, 0);
    }
    return std::nullopt;
}

namespace {

/// The option list is the fourth tab stop of the main window; Ctrl+Left and Ctrl+Right there step
/// through the option tools.
constexpr std::int16_t kOptionListTabStop = 4;
/// The tool of the values of a field.
constexpr KeyCode kFieldValuesTool = 525;
/// The button that names the current option tool returns Ctrl+Right.
constexpr runtime::FieldId kOptionToolButton = 31;
/// Ctrl+P and Ctrl+N step as Ctrl+Left and Ctrl+Right do.
constexpr KeyCode kControlP = 16;
constexpr KeyCode kControlN = 14;

bool StepsOptionTool(const runtime::ConverseRecord& record) {
    const bool steps = record.key == key::kControlLeft || record.key == key::kControlRight ||
                       record.key == kControlP || record.key == kControlN;
    return steps && (record.ended.tabNumber == kOptionListTabStop || record.ended.id == kOptionToolButton);
}

/// Writes what the user changed in the object text line into the current object, in the work window.
void ApplyEditedLine() {
    ActivateWorkWindow();
    static_cast<void>(ApplyObjectText());
}

/// Another option tool: the line is applied first, and then shows the attribute that the tool chooses.
void ChooseOptionTool(std::int16_t tool, bool textEdited) {
    if (textEdited) ApplyEditedLine();
    Editor().currentOptionTool = tool;
    FillObjectText();
    ActivateMainWindow();
    Issue(FunctionCode::DisplayWindow);
}

/// Waits for the next event in the main window, and notes whether the object text was edited. False when
/// another window is current: the wait then answers nothing, and the event before it is not carried out
/// again.
bool WaitInMainWindow(bool& textEdited) {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    events.control.panelName = names::kMainWindow;
    events.control.modified = runtime::YesNo::Default;
    if (Call(FunctionCode::GetInput, events) != Result::Ok) return false;
    KeepSelectionOnlyFor(events.record);
    textEdited = textEdited || events.control.modified == runtime::YesNo::Yes;
    if (StepsOptionTool(events.record)) {
        const bool back = events.record.key == key::kControlLeft || events.record.key == kControlP;
        events.record.key =
            static_cast<KeyCode>(NextOptionTool(static_cast<OptionTool>(editor.currentOptionTool), back));
    }
    return true;
}

/// The object text line's part that shows a button's key.
constexpr runtime::FieldId kFormatPart = 29;

/// F2 in the format part, on a push button or an image: the next key that the user presses is the one the
/// field returns. It is applied with the line, as a key typed there would be. False for any other field.
bool CaptureFieldKey(const runtime::ConverseRecord& record) {
    const std::int16_t current = Editor().currentObject;
    if (record.ended.id != kFormatPart || current <= 0) return false;
    FieldBlock field(current);
    SelectWorkWindow();
    if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) return false;
    const runtime::ControlType type = field.attributes.controlType;
    if (type != runtime::ControlType::PushButton && type != runtime::ControlType::Image) return false;
    RedisplayWorkPanel();
    ActivateMainWindow();
    CaptureKeyCode(names::kMainWindow, kFormatPart, common::AsChars(common::BytesOf(ObjectTextLine())),
                   offsetof(MainWindowValues, format));
    Issue(FunctionCode::DisplayWindow);
    PrepareMainEvents();
    Editor().events.record.next = {.id = kFormatPart};
    return true;
}

enum class ToolStep { NotTaken, WaitAgain, Done };
struct ToolOutcome {
    ToolStep step;
    MainWindowTurn turn = MainWindowTurn::Continue;
};

/// The option tools and the values tool, which work from the main window, unless the program takes them
/// over in place of the editor.
ToolOutcome RunMainWindowTool(KeyCode key, bool& textEdited) {
    const CallerMatch match = MatchCallerKey(key);
    if (match == CallerMatch::Plain || (!IsOptionTool(key) && key != kFieldValuesTool))
        return {ToolStep::NotTaken};
    if (IsOptionTool(key)) {
        ChooseOptionTool(key, textEdited);
        textEdited = false;
        PrepareMainEvents();
        if (match == CallerMatch::None) return {ToolStep::WaitAgain};
    } else {
        // The values of a field that the user picks.
        if (textEdited)
            ApplyEditedLine();
        else
            ActivateWorkWindow();
        static_cast<void>(PickFieldForValues());
        if (match == CallerMatch::None) return {ToolStep::Done};
    }
    return {ToolStep::Done, HandOverToCaller(match, key, 0)};
}

}  // namespace

MainWindowTurn MainWindowCommands() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    PrepareMainEvents();
    bool textEdited = false;
    for (;;) {
        if (!WaitInMainWindow(textEdited)) {
            ActivateWorkWindow();
            return MainWindowTurn::Continue;
        }
        switch (events.record.key) {
            case event::kMouseClick:
                events.record.cursorRow = 0;
                events.record.cursorColumn = 0;
                continue;
            case event::kWindowResized: LayoutPropertyPanes(); continue;
            case event::kWindowSwitched:
                if (textEdited) {
                    // The user goes on in the window that they turned to, once the line is applied there:
                    // the click that chose the property list or the tree is theirs.
                    const Name chosen = events.control.panelName;
                    SelectWorkWindow();
                    static_cast<void>(ApplyObjectText());
                    events.control.panelName = chosen;
                    if (chosen == names::kPropertyWindow || chosen == names::kTreeWindow)
                        IssueWithName(FunctionCode::SelectWindow, chosen);
                }
                return MainWindowTurn::Continue;
            case key::kEnter:
                // The line is applied in the work window, where the user goes on either way.
                if (textEdited)
                    ApplyEditedLine();
                else
                    ActivateWorkWindow();
                return MainWindowTurn::Continue;
            default: break;
        }
        const KeyCode key = events.record.key;
        if (key == key::kF2) {
            textEdited = CaptureFieldKey(events.record) || textEdited;
            continue;
        }
        const ToolOutcome tool = RunMainWindowTool(key, textEdited);
        if (tool.step == ToolStep::WaitAgain) continue;
        if (tool.step == ToolStep::Done) return tool.turn;
        // An id passed over leaves the edited line as it is, and the user in it.
        const bool isCommand = key == event::kCloseRequest || key > kLastKeyBeforeTools ||
                               (key == event::kMenuSelected && !IsPassedOver(events.record.eventValue));
        if (isCommand && textEdited) {
            ApplyEditedLine();
            textEdited = false;
            events.record.key = key;
        }
        if (const std::optional<MainWindowTurn> turn = CarryOutMainWindowEvent()) return *turn;
    }
}

}  // namespace editor
