#include "screenadapter/screen_call.h"

#include <optional>
#include <string_view>
#include <utility>

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/classify_key.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/start_field.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/values/field_values.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/key_lists.h"
#include "screenadapter/levels.h"
#include "screenadapter/messages.h"
#include "screenadapter/panel_fitting.h"
#include "screenadapter/property_changes.h"
#include "screenadapter/runtime_requests.h"
#include "screenadapter/screen_tables.h"
#include "screenadapter/scrolled_list.h"

namespace screenadapter {
namespace {

using runtime::Field;
using runtime::FieldId;
using runtime::KeyCode;
using runtime::Panel;
using runtime::PropertyObject;
using runtime::Window;
namespace key = runtime::key;
namespace event = runtime::event;

constexpr char kOwnWindow = 'p';
constexpr char kKeepDrawing = '2';
constexpr char kWithoutDisplay = 'I';
constexpr std::string_view kSubstitutePrefix = "$$$$";
constexpr KeyCode kMenuKey = key::kF10;
constexpr KeyCode kCloseKey = key::kF1 + 2;  // F3
/// A screen that replaces the top level starts the call again; it cannot do so more often than this.
constexpr int kMostRestarts = 3;
constexpr char kSecureMask = '*';
/// A cursor field of this asks for field 1 to be defined by the picture that follows in the item.
constexpr std::int16_t kPictureField = -2;
constexpr std::size_t kPictureLength = 15;
constexpr int kTenths = 10;

#pragma pack(push, 1)

struct AdapterBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[3]{sizeof lengths, sizeof record, sizeof control};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
};

#pragma pack(pop)

struct ScreenState {
    std::int16_t pendingMenuItem = 0;
    runtime::WindowId keptScrollWindow = 0;
    /// The last screen was displayed by a conversation, and none has been opened or presented since.
    bool displayed = false;
    bool resizing = false;
    FieldId cursorNext = 0;
    AdapterBlock block;
} state;

/// What one call has found out so far.
struct Screen {
    const ParameterList& parameters;
    std::string command;
    runtime::Name name;
    runtime::Name substitute;
    bool hidden = false;
    bool isNew = false;
    bool usesSubstitute = false;
    bool openedWindow = false;
    /// The window was opened for a level that "sav" reserved.
    bool openedForSave = false;
    bool definedByPicture = false;
    bool removeAtEnd = false;
    /// The message of parameter 24, while it waits for the screen to be displayed.
    std::optional<std::int16_t> message;

    char variant() const { return command.size() > 2 ? command[2] : ' '; }
    bool presents() const { return command.starts_with("pr"); }
    bool has(Parameter parameter) const { return parameters.has(parameter); }
    std::int16_t* word(Parameter parameter) const { return parameters.word(parameter); }
    const runtime::Name& shownName() const { return usesSubstitute ? substitute : name; }
    bool withoutDisplay() const {
        const std::uint8_t* const flags = parameters.address(Parameter::Processing);
        return has(Parameter::CurrentValue) || (flags != nullptr && *flags == kWithoutDisplay);
    }
};

std::string KeyText(KeyCode key) {
    return key < 0 ? "-" + runtime::FormatNumber(-key, 2) : runtime::FormatNumber(key, 3);
}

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

void PutWord(const Screen& screen, Parameter parameter, std::int16_t value) {
    if (std::int16_t* const word = screen.word(parameter)) *word = value;
}

void LogTableIndex(std::int16_t index) {
    LogLine("CTAB=" + runtime::FormatNumber(index, 3));
}

/// A menu choice that ended the last conversation answers a screen named like the window's menu.
bool AnswersPendingMenuChoice(const Screen& screen) {
    const Window window = runtime::CurrentWindow();
    if (state.pendingMenuItem == 0 || screen.hidden || !window) return false;
    if (window.menuOwner().definition().menuName != screen.name) return false;
    const std::int16_t index = TableIndexOfMenuItem(window, state.pendingMenuItem);
    PutWord(screen, Parameter::CursorField, state.pendingMenuItem);
    PutWord(screen, Parameter::TableIndex, index);
    LogTableIndex(index);
    PutWord(screen, Parameter::ReturnKey, key::kEnter);
    state.pendingMenuItem = 0;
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
    return ownWindow || IsTopLevelReserved();
}

bool HasLowerLevel() {
    return LevelCount() > 1 || (LevelCount() == 1 && !IsTopLevelReserved());
}

runtime::ConversePosition LocationOf(const Screen& screen) {
    const auto* const location = screen.parameters.as<WordPair>(Parameter::Location);
    if (location == nullptr) return {};
    LogLine("sloc1 " + runtime::FormatNumber(location->first, 3));
    return {.mode = runtime::OriginMode::Set,
            .row = static_cast<std::int16_t>(location->first * 4),
            .column = static_cast<std::int16_t>(location->second * 4)};
}

/// A window that opened hidden for the screen after "sav" is shown after all, at the panel's height.
void ShowResizedWindow() {
    const Window window = runtime::CurrentWindow();
    const Panel panel = runtime::CurrentPanel();
    if (!window || !panel) return;
    window.definition().show = runtime::ShowMode::Normal;
    if (const std::int16_t row = window.state().row; row != 0) {
        panel.geometry().row = row;
        window.state().row = 0;
        window.state().height = static_cast<std::int16_t>(panel.geometry().height + row);
    }
    std::ignore = RequestWindowStep(WindowStep::CreateSystemWindow);
}

Status OpenWindow(Screen& screen) {
    if (IsOn(Switch::PresentWithoutDisplay) && !state.displayed && HasLowerLevel())
        std::ignore = Request(FunctionCode::DisplayWindow);
    state.displayed = false;

    screen.openedForSave = IsTopLevelReserved();
    WindowActionBlock block{
        .step = WindowStep::OpenForPanel, .panel = screen.name, .position = LocationOf(screen)};
    const bool resizing = state.resizing;
    if (screen.presents() && resizing) {
        screen.hidden = true;
    } else {
        state.resizing = false;
    }
    block.visibility = screen.hidden ? Visibility::Hidden : Visibility::Shown;
    if (RequestWindowStep(block) != Result::Ok) {
        block.panel = screen.substitute;
        if (RequestWindowStep(block) != Result::Ok) return Status::NoPanel;
        screen.usesSubstitute = true;
    }
    TakeLevelForWindow();
    screen.openedWindow = true;
    if (resizing && state.resizing) {
        state.resizing = false;
        screen.hidden = false;
        ShowResizedWindow();
    }
    return Status::Done;
}

Status LoadScreenPanel(Screen& screen) {
    if (runtime::IsLoaded(RequestWithName(FunctionCode::LoadPanel, screen.name))) return Status::Done;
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

bool IsScrolled(Window window) {
    return window && (window.state().firstShownRow != 0 || window.state().firstShownColumn != 0);
}

enum class Next { Prepare, Restart, Fail };

Next SettleLoadedPanel(Screen& screen) {
    const Window window = runtime::CurrentWindow();
    const Panel panel = runtime::CurrentPanel();
    if (!screen.isNew) {
        if (IsScrolled(window) && window.id() == state.keptScrollWindow) {
            runtime::Conversation().scrolledAway = true;
            state.keptScrollWindow = 0;
        }
        if (screen.variant() != kKeepDrawing)
            SetLetters(PropertyObject::PanelRecord, offsetof(runtime::PanelProperties, redrawInFull), "y");
        return Next::Prepare;
    }
    state.keptScrollWindow = 0;
    if (const auto* const location = screen.parameters.as<WordPair>(Parameter::Location)) {
        LogLine("sloc2");
        SetNumbers(PropertyObject::PanelRecord, offsetof(runtime::PanelGeometry, row),
                   {location->first, location->second});
    }
    if (screen.hidden) {
        if (!screen.openedWindow) screen.removeAtEnd = true;
        return Next::Prepare;
    }
    const bool isDialog = panel && panel.properties().windowStyle == runtime::WindowStyle{'d'};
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

void RegisterArea(const Screen& screen, Parameter parameter, FunctionCode code) {
    if (void* const area = screen.parameters.address(parameter)) std::ignore = RequestWithItem(code, area);
}

/// The first field takes the picture, and its length and width from that.
void DefineFieldByPicture(Panel panel, std::string_view picture) {
    const Field field = runtime::FindField(panel, [](Field each) { return each.head().fieldNumber == 1; });
    if (!field) return;
    runtime::FieldFormat format = runtime::FormatOf(field);
    format.picture = std::string(common::Trimmed(picture));
    const auto length = static_cast<std::int16_t>(runtime::ParsePicture(format).dataLength);
    std::ignore = runtime::SelectField(field.id());
    SetFirstText(PropertyObject::FieldRecord, format.picture, field.id());
    SetNumbers(PropertyObject::FieldRecord, offsetof(runtime::FieldLayout, programLength), {length},
               field.id());
    SetNumbers(PropertyObject::FieldRecord, offsetof(runtime::FieldLayout, width),
               {static_cast<std::int16_t>((length + 1) * kTenths)}, field.id());
}

void SetAttributeBit(bool on) {
    const Panel panel = runtime::CurrentPanel();
    if (!panel) return;
    common::Flags<runtime::PanelOption> options = panel.properties().options;
    options.set(runtime::PanelOption::OldCheckHiddenField, on);
    SetLetters(PropertyObject::PanelRecord, offsetof(runtime::PanelProperties, options),
               std::string(1, static_cast<char>(options.bits())));
}

/// Its first rows are a heading, which becomes the window's title.
bool IsHeadingPanel(Panel panel) {
    return panel && panel.properties().options.has(runtime::PanelOption::OldWindowTitle);
}

bool AreasOnlyInConversation() {
    return runtime::ValueMode().has(runtime::ValueFlag::AreasOnlyInConversation);
}

void PrepareConversation(Screen& screen) {
    runtime::ConverseRecord& record = state.block.record;
    record = {};
    state.block.control = {};
    state.block.control.panelName = screen.shownName();
    if (AreasOnlyInConversation()) runtime::SetValueMode({runtime::ValueFlag::AreasOnlyInConversation});

    const Panel panel = runtime::CurrentPanel();
    RegisterArea(screen, Parameter::Values, FunctionCode::SetValueArea);
    if (IsOn(Switch::AttributesAsColors) && screen.has(Parameter::Attributes)) {
        RegisterArea(screen, Parameter::Attributes, FunctionCode::SetColorArea);
        SetAttributeBit(true);
    }
    RegisterArea(screen, Parameter::Types, FunctionCode::SetStateArea);

    const std::int16_t* const cursorField = screen.word(Parameter::CursorField);
    if (cursorField != nullptr && *cursorField == kPictureField && panel) {
        DefineFieldByPicture(
            panel, std::string_view(reinterpret_cast<const char*>(cursorField + 1), kPictureLength));
        record.next.fieldNumber = 1;
        screen.definedByPicture = true;
        screen.removeAtEnd = true;
    } else if (cursorField != nullptr && *cursorField > 0) {
        record.next.fieldNumber = *cursorField;
    }
    WindowActionBlock origin{.step = WindowStep::SetOrigin};
    const int width = panel.geometry().width;
    if (const std::int16_t* const offset = screen.word(Parameter::CursorOffset); offset && width > 0) {
        record.cursorMode = {runtime::CursorMode::StartAtCell};
        record.cursorRow = static_cast<std::int16_t>(*offset / width);
        record.cursorColumn = static_cast<std::int16_t>(*offset % width);
        origin.originRow = record.cursorRow;
        origin.originColumn = record.cursorColumn;
    } else if (const Window window = runtime::CurrentWindow(); window && panel) {
        origin.originRow = static_cast<std::int16_t>(window.state().firstShownRow - panel.geometry().row);
        origin.originColumn =
            static_cast<std::int16_t>(window.state().firstShownColumn - panel.geometry().column);
    }
    std::ignore = RequestWindowStep(origin);

    RegisterArea(screen, Parameter::ControlKeys, FunctionCode::SetControlKeys);
    if (const std::int16_t* const index = screen.word(Parameter::TableIndex)) record.next.tabNumber = *index;
    if (screen.has(Parameter::RepeatTable))
        TakeRepeatTable(panel,
                        screen.parameters.bytes(Parameter::RepeatTable, 20 * sizeof(RepeatTableEntry)));

    const bool givesNoField = record.next.fieldNumber == 0 && record.next.tabNumber == 0;
    Field start;
    if (panel) {
        runtime::BindConverseBlock(runtime::ParameterBlock(&state.block));
        start = runtime::PrepareConverseInput(runtime::Pass::First);
    }
    if (givesNoField && screen.has(Parameter::Types) && panel) {
        const auto types =
            screen.parameters.bytes(Parameter::Types, common::AsLength(panel.geometry().programCount));
        if (const Field typed = FieldFromTypeLetters(panel, types, start)) {
            record.next.fieldNumber = typed.head().fieldNumber;
            start = typed;
            std::ignore = runtime::SelectField(typed.id());
        }
    }
    if (state.cursorNext != 0) {
        if (start.id() == state.cursorNext) {
            std::ignore = RequestWindowStep(WindowStep::ClearPendingEvent);
        } else if (runtime::SelectField(state.cursorNext)) {
            record.next = {.id = state.cursorNext};
            start = runtime::CurrentField();
        }
    }
    // The first row shown of a scrolled list is the one that its buffers say.
    if (auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock))
        AttachScrollBlock(*scroll);
    if (const runtime::RepeatGroup group = runtime::RepeatGroupOf(start); start && group) {
        record.next.occurrence = static_cast<std::int16_t>(start.occurrence() + group.layout().top);
    }
    if (screen.has(Parameter::CurrentValue) && start) {
        TakeCurrentValue(start, screen.parameters.bytes(Parameter::CurrentValue,
                                                        common::AsLength(start.layout().programLength)));
    }
    if (const std::int16_t* const message = screen.word(Parameter::MessageNumber)) {
        // A screen that is not on show yet gets its message once it is.
        if (state.displayed) {
            ShowMessage(*message);
        } else {
            screen.message = *message;
        }
    }
    RegisterArea(screen, Parameter::CancelKeys, FunctionCode::SetCancelKeys);
    RegisterArea(screen, Parameter::SelectArea, FunctionCode::SetSelectArea);
    if (IsHeadingPanel(panel) && !screen.hidden && !screen.definedByPicture) TakeHeadingAsTitle(panel);
}

/// The program's value area as the log shows it: secure fields are masked.
std::string LoggedValues(Panel panel, const std::uint8_t* area) {
    std::string values(reinterpret_cast<const char*>(area), common::AsLength(panel.geometry().programLength));
    for (const Field field : runtime::FieldsOf(panel)) {
        const bool secure = field.attributes().protection == runtime::Protection::Secure ||
                            field.state().has(runtime::FieldState::Secure);
        if (!secure) continue;
        const std::size_t start = std::min<std::size_t>(field.head().programOffset, values.size());
        const std::size_t length =
            std::min(common::AsLength(field.layout().programLength), values.size() - start);
        values.replace(start, length, length, kSecureMask);
    }
    return values;
}

void LogAreas(const Screen& screen, Panel panel) {
    if (!panel) return;
    const std::size_t count = common::AsLength(panel.geometry().programCount);
    if (const std::uint8_t* const values = screen.parameters.address(Parameter::Values))
        LogLine("FLDS=" + LoggedValues(panel, values));
    if (screen.has(Parameter::Types))
        LogLine("TYPS=" + std::string(common::AsText(screen.parameters.bytes(Parameter::Types, count))));
    if (screen.has(Parameter::Attributes))
        LogLine("ATTS=" + std::string(common::AsText(screen.parameters.bytes(Parameter::Attributes, count))));
}

void TakeTitle(const Screen& screen) {
    const Window window = runtime::CurrentWindow();
    if (!IsOn(Switch::TitleFromParameter) || !screen.has(Parameter::Title) || !window) return;
    if (!common::Trimmed(window.title()).empty()) return;
    // The title's first character is the program's own.
    const std::string title = screen.parameters.text(Parameter::Title, 14);
    if (title.size() > 1) SetFirstText(PropertyObject::WindowRecord, std::string_view(title).substr(1, 13));
}

bool TakesSelection(Field field) {
    return field.is(runtime::ControlType::ListBox, runtime::ControlType::ComboBox);
}

bool TranslatesSpaceToItself(Panel panel) {
    const runtime::WordList pairs(panel.text(runtime::PanelText::KeyTranslations));
    for (std::size_t place = 0; place + 1 < pairs.size(); place += 2) {
        if (pairs[place] == key::kSpace && pairs[place + 1] == key::kSpace) return true;
    }
    return false;
}

bool Returns(KeyCode key) {
    return runtime::PanelKeyFlags(key).has(runtime::ActionFlag::Return);
}

/// What the program is told of a key that ended a wait; nothing for one that is ignored.
std::optional<KeyCode> AcceptedKey(const Screen& screen, KeyCode key) {
    const Panel panel = runtime::CurrentPanel();
    if (key == event::kSelectionChanged) {
        if (screen.has(Parameter::SelectArea) && TakesSelection(runtime::CurrentField())) return std::nullopt;
        return Returns(key::kSpace) && !TranslatesSpaceToItself(panel) ? key::kSpace : key;
    }
    if (key == event::kCloseRequest) {
        if (Returns(key::kEscape)) return key::kEscape;
        if (const std::int16_t item = runtime::FindMenuItemByKey(runtime::CurrentWindow(), kCloseKey);
            item != 0) {
            state.block.record.eventValue = item;
            return event::kMenuSelected;
        }
        if (Returns(kCloseKey)) return kCloseKey;
        return std::nullopt;
    }
    return key;
}

void ShowWaitingMessage(Screen& screen) {
    if (screen.message) ShowMessage(*std::exchange(screen.message, std::nullopt));
}

Status Converse(Screen& screen) {
    if (!screen.withoutDisplay()) {
        std::ignore = Request(FunctionCode::DisplayWindow);
        state.displayed = true;
        ShowWaitingMessage(screen);
        LogAreas(screen, runtime::CurrentPanel());
        TakeTitle(screen);
    }
    runtime::ConverseRecord& record = state.block.record;
    for (;;) {
        record.key = key::kNone;
        if (RequestWithBlock(FunctionCode::GetInput, &state.block) != Result::Ok) return Status::InputFailed;
        LogLine("RKEY=" + KeyText(record.key));
        LogLine("CFLD=" + runtime::FormatNumber(record.ended.fieldNumber, 3));
        if (const std::optional<KeyCode> accepted = AcceptedKey(screen, record.key)) {
            record.key = *accepted;
            break;
        }
    }
    if (record.key == event::kMenuSelected) state.pendingMenuItem = record.eventValue;
    const Window window = runtime::CurrentWindow();
    if (IsScrolled(window) && record.next.id == record.ended.id) state.keptScrollWindow = window.id();
    return Status::Done;
}

void Present(Screen& screen) {
    if (screen.withoutDisplay()) return;
    const Panel panel = runtime::CurrentPanel();
    if (IsHeadingPanel(panel) && panel.geometry().height <= 3) {
        screen.removeAtEnd = true;
        return;
    }
    state.displayed = false;
    if (!IsOn(Switch::PresentWithoutDisplay)) {
        std::ignore = Request(FunctionCode::DisplayWindow);
        ShowWaitingMessage(screen);
    }
}

void UnregisterKeys(const Screen& screen) {
    if (screen.has(Parameter::ControlKeys))
        std::ignore = RequestWithItem(FunctionCode::SetControlKeys, nullptr);
    if (screen.has(Parameter::CancelKeys))
        std::ignore = RequestWithItem(FunctionCode::SetCancelKeys, nullptr);
}

KeyCode ReturnedKey(KeyCode key) {
    switch (key) {
        case event::kRawKey: return state.block.record.eventValue;
        case event::kMenuSelected: return kMenuKey;
        case event::kRepeatScroll: return key::kNone;
        default: return key;
    }
}

bool DescribesField(const Screen& screen) {
    return screen.has(Parameter::CurrentValue) || screen.has(Parameter::CursorDescription) ||
           screen.has(Parameter::FieldDescription) || screen.has(Parameter::RepeatTable);
}

Field EndedField(Panel panel) {
    runtime::ConverseRecord& record = state.block.record;
    const FieldId id = record.ended.id != 0 ? record.ended.id : record.next.id;
    Field field(panel, id);
    if (record.ended.occurrence >= 2) {
        if (const runtime::RepeatGroup group = runtime::RepeatGroupOf(field)) {
            const int shown = record.ended.occurrence - record.endedTop;
            for (const Field other : runtime::FieldsOf(panel)) {
                if (other.base() == field.base() && other.occurrence() == shown) field = other;
            }
        }
    }
    const Field current = runtime::CurrentField();
    const bool ownValue =
        current.is(runtime::ControlType::PushButton) && current.layout().helpKey == record.key;
    if (ownValue) {
        record.ended.id = record.next.id;
        record.ended.fieldNumber = record.next.fieldNumber;
        record.ended.tabNumber = record.next.tabNumber;
        return current;
    }
    return field;
}

void FillResults(const Screen& screen) {
    runtime::ConverseRecord& record = state.block.record;
    PutWord(screen, Parameter::CursorField, record.next.fieldNumber);
    PutWord(screen, Parameter::TableIndex, record.next.tabNumber);
    LogTableIndex(record.next.tabNumber);
    PutWord(screen, Parameter::ReturnKey, ReturnedKey(record.key));
    if (record.key == event::kRepeatScroll) {
        if (auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock))
            RecomputeOffset(*scroll);
    }

    const Panel panel = runtime::CurrentPanel();
    if (!panel) return;
    const Field before = runtime::CurrentField();
    Field field = before;
    if (DescribesField(screen)) {
        field = EndedField(panel);
        if (field) std::ignore = runtime::SelectField(field.id());
    }
    if (screen.has(Parameter::CurrentValue) && field)
        FillCurrentValue(field, screen.parameters.bytes(Parameter::CurrentValue,
                                                        common::AsLength(field.layout().programLength)));
    if (screen.has(Parameter::ScreenDescription))
        FillScreenDescription(
            panel, screen.usesSubstitute,
            screen.parameters.bytes(Parameter::ScreenDescription, kScreenDescriptionLength));
    if (screen.has(Parameter::NameArea))
        FillNameArea(panel, screen.parameters.bytes(Parameter::NameArea, kNameAreaLength));
    if (screen.has(Parameter::CursorDescription))
        FillCursorDescription(
            field, record, screen.parameters.bytes(Parameter::CursorDescription, kCursorDescriptionLength));
    if (screen.has(Parameter::FieldDescription) && field)
        FillFieldDescription(field,
                             screen.parameters.bytes(Parameter::FieldDescription, kFieldDescriptionLength));
    if (screen.has(Parameter::RepeatTable))
        FillRepeatTable(panel, screen.parameters.bytes(Parameter::RepeatTable, 20 * sizeof(RepeatTableEntry)),
                        record);

    const bool buttonValue = record.key == event::kButtonValue;
    const bool notes =
        screen.has(Parameter::CursorDescription) && IsOn(Switch::CursorStaysOnButton) && buttonValue;
    state.cursorNext = notes ? runtime::CurrentField().id() : 0;
    if (before) std::ignore = runtime::SelectField(before.id());
}

void FollowScrollKey(const Screen& screen) {
    auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock);
    if (scroll == nullptr || state.block.record.key == event::kRepeatScroll) return;
    LogLine("key hit on sclx");
    const Field ended(runtime::CurrentPanel(), state.block.record.ended.id);
    if (ended && runtime::RepeatGroupOf(ended) == ScrolledGroup(*scroll)) {
        RecomputeOffset(*scroll);
        scroll->mark = '\0';
    }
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

Status RunScreen(const ParameterList& parameters, std::string command, int restarts) {
    Screen screen{.parameters = parameters, .command = command};
    const std::string name = parameters.text(Parameter::Screen, kScreenNameLength);
    screen.name = runtime::Name(name);
    screen.substitute = runtime::Name(std::string(kSubstitutePrefix) + name);
    const std::uint8_t* const flags = parameters.address(Parameter::Processing);
    screen.hidden = screen.presents() && flags != nullptr && *flags == kWithoutDisplay;

    if (AnswersPendingMenuChoice(screen)) return Status::Done;
    if (!screen.hidden) state.pendingMenuItem = 0;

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
        presented[2] = kOwnWindow;
        return RunScreen(parameters, presented, restarts + 1);
    }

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

}  // namespace

Status ShowScreen(const ParameterList& parameters, std::string command) {
    if (!parameters.has(Parameter::Screen)) {
        LogLine("no screen");
        auto* const request = parameters.as<MessageRequest>(Parameter::MessageRequest);
        if (request == nullptr) return Status::MissingParameter;
        AnswerMessageRequest(*request);
        return Status::Done;
    }
    LogLine(parameters.text(Parameter::Screen, kScreenNameLength));
    return RunScreen(parameters, std::move(command), 0);
}

void SetResizing() {
    state.resizing = true;
}

void ForgetScreens() {
    state = {};
    ForgetScrollBlocks();
}

}  // namespace screenadapter
