#include "screenadapter/screen_call.h"

#include <optional>
#include <string_view>
#include <utility>

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/conversation.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/levels.h"
#include "screenadapter/menu_states.h"
#include "screenadapter/messages.h"
#include "screenadapter/panel_fitting.h"
#include "screenadapter/property_changes.h"
#include "screenadapter/runtime_requests.h"
#include "screenadapter/screen.h"
#include "screenadapter/screen_results.h"
#include "screenadapter/scrolled_list.h"

namespace screenadapter {
namespace {

using runtime::FieldId;
using runtime::KeyCode;
using runtime::Panel;
using runtime::PropertyObject;
using runtime::Window;
namespace key = runtime::key;
namespace event = runtime::event;

constexpr char kKeepDrawing = '2';
constexpr std::string_view kSubstitutePrefix = "$$$$";
/// A screen that replaces the top level starts the call again, until a level's window holds it or the first
/// level is reached; one shown as a presented screen starts it once more. Each restart closes a level or
/// presents the screen, so the calls end: this bound only guards that.
constexpr int kMostRestarts = kMostLevels + 1;
/// A window's position counts in quarters of a cell.
constexpr int kPositionUnitsPerCell = 4;
constexpr std::string_view kRedrawInFull = "y";

/// The index that a program's control table has for a menu item: greyed items before it under the same
/// parent have none.
std::int16_t TableIndexOfMenuItem(Window window, std::int16_t id) {
    int greyed = 0;
    const runtime::Menu menu = runtime::MenuOf(window.menuOwner());
    const std::vector<runtime::MenuItem> items = menu ? menu.items() : std::vector<runtime::MenuItem>();
    std::int16_t parent = 0;
    for (const runtime::MenuItem& item : items) {
        if (item.numbers().id == id) parent = item.numbers().parentId;
    }
    for (const runtime::MenuItem& item : items) {
        if (item.numbers().id == id) break;
        if (item.numbers().parentId == parent && item.state() == runtime::MenuItemState::Greyed) ++greyed;
    }
    return static_cast<std::int16_t>(id - greyed);
}

/// A menu choice that ended the last conversation answers a screen named like the window's menu.
bool AnswersPendingMenuChoice(const Screen& screen) {
    const Window window = runtime::CurrentWindow();
    if (Session().pendingMenuItem == 0 || screen.hidden || !window) return false;
    if (window.menuOwner().definition().menuName != screen.name) return false;
    const std::int16_t index = TableIndexOfMenuItem(window, Session().pendingMenuItem);
    PutWord(screen, Parameter::CursorField, Session().pendingMenuItem);
    PutWord(screen, Parameter::TableIndex, index);
    LogTableIndex(index);
    PutWord(screen, Parameter::ReturnKey, key::kEnter);
    Session().pendingMenuItem = 0;
    return true;
}

void FindPanel(Screen& screen) {
    const Window window = runtime::CurrentWindow();
    if (!window) {
        if (screen.variant() != kOwnWindow && LevelCount() == 0) ReserveFirstLevel();
        screen.isNew = true;
    } else if (runtime::FindPanel(window, screen.name)) {
        screen.isNew = false;
    } else if (runtime::FindPanel(window, screen.substitute)) {
        screen.usesSubstitute = true;
    } else {
        screen.isNew = true;
    }
}

bool NeedsNewWindow(const Screen& screen) {
    const bool ownWindow = screen.variant() == kOwnWindow && (screen.isNew || OpensDuplicateWindows());
    // Beyond the last level, the screen goes into the top level's window, as a "sav" beyond it is ignored.
    return (ownWindow && HasLevelForWindow()) || IsTopLevelReserved();
}

bool HasLowerLevel() {
    return LevelCount() > 1 || (LevelCount() == 1 && !IsTopLevelReserved());
}

runtime::ConversePosition LocationOf(const Screen& screen) {
    const auto* const location = screen.parameters.as<WordPair>(Parameter::Location);
    if (location == nullptr) return {};
    LogLine("sloc1 " + runtime::FormatNumber(location->first, 3));
    return {.mode = runtime::OriginMode::Set,
            .row = static_cast<std::int16_t>(location->first * kPositionUnitsPerCell),
            .column = static_cast<std::int16_t>(location->second * kPositionUnitsPerCell)};
}

/// A window that opened hidden for the screen after "sav" is shown after all, at the panel's height. The
/// changes go through the runtime, like the opening, so that without a display no window is touched.
void ShowResizedWindow() {
    const Window window = runtime::CurrentWindow();
    const Panel panel = runtime::CurrentPanel();
    if (!window || !panel) return;
    const char shown = static_cast<char>(runtime::ShowMode::Normal);
    SetLetters(PropertyObject::WindowRecord, offsetof(runtime::WindowDefinition, show), {&shown, 1});
    if (const std::int16_t row = window.state().row; row != 0) {
        SetNumbers(PropertyObject::PanelRecord, offsetof(runtime::PanelGeometry, row), {row});
        SetNumbers(PropertyObject::WindowRecord, offsetof(runtime::WindowState, row), {0});
        SetNumbers(PropertyObject::WindowRecord, offsetof(runtime::WindowState, height),
                   {static_cast<std::int16_t>(panel.geometry().height + row)});
    }
    std::ignore = RequestWindowStep(WindowStep::CreateSystemWindow);
}

Status OpenWindow(Screen& screen) {
    if (IsOn(Switch::PresentWithoutDisplay) && !Session().displayed && HasLowerLevel())
        std::ignore = Request(FunctionCode::DisplayWindow);
    Session().displayed = false;

    screen.openedForSave = IsTopLevelReserved();
    WindowActionBlock block{
        .step = WindowStep::OpenForPanel, .panel = screen.name, .position = LocationOf(screen)};
    const bool resizing = Session().resizing;
    if (screen.presents() && resizing) {
        screen.hidden = true;
    } else {
        Session().resizing = false;
    }
    block.visibility = screen.hidden ? Visibility::Hidden : Visibility::Shown;
    if (RequestWindowStep(block) != Result::Ok) {
        block.panel = screen.substitute;
        if (RequestWindowStep(block) != Result::Ok) return Status::NoPanel;
        screen.usesSubstitute = true;
    }
    TakeLevelForWindow();
    screen.openedWindow = true;
    if (resizing && Session().resizing) {
        Session().resizing = false;
        screen.hidden = false;
        ShowResizedWindow();
    }
    return Status::Done;
}

Status LoadScreenPanel(Screen& screen) {
    // The screen's own panel comes first, even where its substitute is in the window.
    if (runtime::IsLoaded(RequestWithName(FunctionCode::LoadPanel, screen.name))) {
        screen.usesSubstitute = false;
        return Status::Done;
    }
    if (screen.isNew && !screen.hidden) {
        const Window window = runtime::CurrentWindow().menuOwner();
        if (window && window.state().hasMenu != 0) {
            LogLine("clearing menu " + std::string(window.definition().menuName.trimmed()));
            std::ignore = Request(FunctionCode::RemoveMenu);
        }
        std::ignore = RequestWithName(FunctionCode::LoadWindowMenu, screen.name);
    }
    if (!runtime::IsLoaded(RequestWithName(FunctionCode::LoadPanel, screen.substitute))) {
        LogLine(screen.substitute.whole());
        return Status::NoPanel;
    }
    screen.usesSubstitute = true;
    return Status::Done;
}

enum class Next { Prepare, Restart, Fail };

Next SettleLoadedPanel(Screen& screen) {
    const Window window = runtime::CurrentWindow();
    const Panel panel = runtime::CurrentPanel();
    if (!screen.isNew) {
        if (IsScrolled(window) && window.id() == Session().keptScrollWindow) {
            runtime::Conversation().scrolledAway = true;
            Session().keptScrollWindow = 0;
        }
        if (screen.variant() != kKeepDrawing)
            SetLetters(PropertyObject::PanelRecord, offsetof(runtime::PanelProperties, redrawInFull),
                       kRedrawInFull);
        return Next::Prepare;
    }
    Session().keptScrollWindow = 0;
    if (const auto* const location = screen.parameters.as<WordPair>(Parameter::Location)) {
        LogLine("sloc2");
        SetNumbers(PropertyObject::PanelRecord, offsetof(runtime::PanelGeometry, row),
                   {location->first, location->second});
    }
    if (screen.hidden) {
        if (!screen.openedWindow) screen.removeAtEnd = true;
        return Next::Prepare;
    }
    const bool isDialog = panel && panel.properties().windowStyle == runtime::WindowStyle::Dialog;
    if (LevelCount() <= 1 && IsOn(Switch::CloseTopAndPresentDialogs) && isDialog &&
        screen.variant() != kOwnWindow) {
        LogLine("changing to " + screen.command);
        std::ignore = RequestWithName(FunctionCode::RemovePanel, screen.shownName());
        RecordLevel();
        return Next::Restart;
    }
    ClearCoveredPanels(panel);
    if (screen.openedForSave && !screen.usesSubstitute)
        FitWindowToScreen(panel, screen.parameters.as<WordPair>(Parameter::VirtualSize));
    return Next::Prepare;
}

void Finish(const Screen& screen) {
    if (screen.hidden && screen.openedWindow) {
        CloseHiddenLevel();
    } else if (screen.removeAtEnd || screen.usesSubstitute) {
        LogLine("cleared1 " + std::string(screen.shownName().trimmed()));
        std::ignore = RequestWithName(FunctionCode::RemovePanel, screen.shownName());
    } else if (IsOn(Switch::AttributesAsColors) && screen.has(Parameter::Attributes)) {
        SetAttributeBit(false);
    }
    if (AreasOnlyInConversation()) {
        runtime::SetValueMode(
            {runtime::ValueFlag::AreasOnlyInConversation, runtime::ValueFlag::AreasWithdrawn});
    }
}

/// A new screen at a level above the first replaces the top level's, with its switches.
bool ReplacesTopLevel(const Screen& screen) {
    const bool replaces = IsOn(Switch::CloseTopForNewScreen) || IsOn(Switch::CloseTopAndPresentDialogs);
    return replaces && !NeedsNewWindow(screen) && screen.isNew && !screen.hidden && LevelCount() > 1;
}

/// The screen that the call names, with its substitute, hidden when a presented screen asks for no display.
Screen NamedScreen(const ParameterList& parameters, const std::string& command) {
    Screen screen{.parameters = parameters, .command = command};
    const std::string name = parameters.text(Parameter::Screen, kScreenNameLength);
    screen.name = runtime::Name(name);
    screen.substitute = runtime::Name(std::string(kSubstitutePrefix) + name);
    const std::uint8_t* const flags = parameters.address(Parameter::Processing);
    screen.hidden = screen.presents() && flags != nullptr && *flags == kWithoutDisplay;
    return screen;
}

/// The screen's panel is in its window: it is conversed or presented, or, as a substitute, it only sets
/// the states of the window's menu; then the program is told what happened.
Status ShowLoadedScreen(Screen& screen) {
    PrepareConversation(screen);
    Status status = Status::Done;
    if (screen.usesSubstitute) {
        if (screen.presents() && !screen.hidden && screen.has(Parameter::Types)) {
            const Panel panel = runtime::CurrentPanel();
            SetMenuStates(
                screen.parameters.bytes(Parameter::Types, common::AsLength(panel.geometry().programCount)));
        }
    } else if (screen.presents()) {
        Present(screen);
    } else {
        status = Converse(screen);
    }
    UnregisterKeys(screen);
    if (status == Status::Done) {
        FillResults(screen);
        FollowScrollKey(screen);
    }
    Finish(screen);
    return status;
}

Status RunScreen(const ParameterList& parameters, const std::string& command, int restarts) {
    Screen screen = NamedScreen(parameters, command);
    if (AnswersPendingMenuChoice(screen)) return Status::Done;
    if (!screen.hidden) Session().pendingMenuItem = 0;

    FindPanel(screen);
    if (ReplacesTopLevel(screen) && restarts < kMostRestarts) {
        LogLine("generating res");
        CloseTopLevel();
        IgnoreOneRestoreOnTop();
        return RunScreen(parameters, command, restarts + 1);
    }
    const Status found = NeedsNewWindow(screen) ? OpenWindow(screen) : LoadScreenPanel(screen);
    if (found != Status::Done) return found;
    if (SettleLoadedPanel(screen) == Next::Restart && restarts < kMostRestarts) {
        std::string presented = command;
        presented[kVariantPlace] = kOwnWindow;
        return RunScreen(parameters, presented, restarts + 1);
    }
    return ShowLoadedScreen(screen);
}

}  // namespace

Status ShowScreen(const ParameterList& parameters, const std::string& command) {
    if (!parameters.has(Parameter::Screen)) {
        LogLine("no screen");
        auto* const request = parameters.as<MessageRequest>(Parameter::MessageRequest);
        if (request == nullptr) return Status::MissingParameter;
        AnswerMessageRequest(*request);
        return Status::Done;
    }
    LogLine(parameters.text(Parameter::Screen, kScreenNameLength));
    return RunScreen(parameters, command, 0);
}

void SetResizing() {
    Session().resizing = true;
}

void ForgetScreens() {
    Session() = {};
    ForgetScrollBlocks();
    ForgetMenuStates();
}

}  // namespace screenadapter
