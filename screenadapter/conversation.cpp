/*
 * Runs the exchange between a shown screen and the user. PrepareConversation clears the session's
 * converse block and fills it from the call's parameters, so it has to come before Converse, which
 * hands that block to the input request until an accepted key ends the wait. Present shows a
 * screen without waiting for a key. A message travels in the screen until it can be shown, and the
 * session carries the pending menu item, the next cursor field and the kept scroll position from
 * one call to another.
 */
#include "screenadapter/conversation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/classify_key.h"
#include "runtime/core/converse/start_field.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/values/field_values.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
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

/// The key that a close request stands for, when it is one of the screen's.
constexpr KeyCode kCloseKey = key::kF3;
constexpr char kSecureMask = '*';
/// A cursor field of this asks for field 1 to be defined by the picture that follows in the item.
constexpr std::int16_t kPictureField = -2;
constexpr std::size_t kPictureLength = 15;
constexpr int kTenths = 10;
/// Parameter 36: a title whose first character is the program's own, and which gives 13 characters.
constexpr std::size_t kTitleItemLength = 14;
constexpr std::size_t kTitleStart = 1;

std::string KeyText(KeyCode key) {
    return key < 0 ? "-" + runtime::FormatNumber(-key, 2) : runtime::FormatNumber(key, 3);
}

void RegisterArea(const Screen& screen, Parameter parameter, FunctionCode code) {
    // A parameter that was not given sends no request, so an earlier registration is not touched
    // here.
    if (void* const area = screen.parameters.address(parameter)) std::ignore = RequestWithItem(code, area);
}

/// The first field takes the picture, and its length and width from that.
void DefineFieldByPicture(Panel panel, std::string_view picture) {
    const Field field = runtime::FindField(panel, [](Field each) { return each.head().fieldNumber == 1; });
    // A panel without a field 1 is left as it is.
    if (!field) return;
    runtime::FieldFormat format = runtime::FormatOf(field);
    format.picture = std::string(common::Trimmed(picture));
    const auto length = static_cast<std::int16_t>(runtime::ParsePicture(format).dataLength);
    std::ignore = runtime::SelectField(field.id());
    SetFirstText(PropertyObject::FieldRecord, format.picture, field.id());
    SetNumbers(PropertyObject::FieldRecord, offsetof(runtime::FieldLayout, programLength), {length},
               field.id());
    // The width is in tenths and has room for one character more than the data: a data length of 8
    // gives 90.
    SetNumbers(PropertyObject::FieldRecord, offsetof(runtime::FieldLayout, width),
               {static_cast<std::int16_t>((length + 1) * kTenths)}, field.id());
}

/// The program's value area as the log shows it: secure fields are masked, in every row of a repeat group,
/// whether it is on show or not.
std::string LoggedValues(Panel panel, const std::uint8_t* area) {
    // Copies as many bytes as the panel's program length says, so the program's area must be at
    // least that long.
    std::string values(reinterpret_cast<const char*>(area), common::AsLength(panel.geometry().programLength));
    const auto mask = [&](std::size_t start, std::size_t length) {
        // A start beyond the text would make replace throw, and a field that runs over the end is
        // masked up to the end.
        if (start >= values.size()) return;
        const std::size_t clipped = std::min(length, values.size() - start);
        values.replace(start, clipped, clipped, kSecureMask);
    };
    for (const Field field : runtime::FieldsOf(panel)) {
        const bool secure = field.attributes().protection == runtime::Protection::Secure ||
                            field.state().has(runtime::FieldState::Secure);
        // A copy's rows are its base's.
        if (!secure || field.isCopy()) continue;
        // This is the length of one occurrence; the rows of a group lie rowLength bytes apart,
        // which can be more.
        const std::size_t length = common::AsLength(field.layout().programLength);
        const runtime::RepeatGroup group = runtime::TableOf(field);
        if (!group) {
            mask(field.head().programOffset, length);
            continue;
        }
        const runtime::RepeatLayout& layout = group.layout();
        // The largest count wins so that no row is missed: 5 rows in 2 columns with 8 occurrences
        // shown masks 10. With an offset of 100 and a row length of 20, the third one starts at
        // 140. The 1 covers a layout that counts no rows.
        const int rows = std::max({layout.rows * layout.columns, layout.shownOccurrences(), 1});
        for (int row = 0; row < rows; ++row)
            mask(field.head().programOffset + common::AsLength(row * layout.rowLength), length);
    }
    return values;
}

void LogAreas(const Screen& screen, Panel panel) {
    if (!panel) return;
    // Types and attributes have one byte for each program number, while the values are measured by
    // the program length.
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
    // A title that the window already has is kept; only a blank one is replaced.
    if (!common::Trimmed(window.title()).empty()) return;
    const std::string title = screen.parameters.text(Parameter::Title, kTitleItemLength);
    // An item of one character or none holds no title text, and the check also keeps the
    // substring's start inside the string.
    if (title.size() > kTitleStart)
        SetFirstText(PropertyObject::WindowRecord, std::string_view(title).substr(kTitleStart));
}

bool TakesSelection(Field field) {
    return field.is(runtime::ControlType::ListBox, runtime::ControlType::ComboBox);
}

bool TranslatesSpaceToItself(Panel panel) {
    const runtime::WordList pairs(panel.text(runtime::PanelText::KeyTranslations));
    // The words are read in pairs, from and to. Adding 1 on the left skips a last word without a
    // partner and also copes with an empty list.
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
        // With a select area, a new selection in a list does not end the conversation, so the wait
        // goes on.
        if (screen.has(Parameter::SelectArea) && TakesSelection(runtime::CurrentField())) return std::nullopt;
        // The program sees a selection as the space key if the panel returns on space. A panel
        // that translates space to itself gets the event instead.
        return Returns(key::kSpace) && !TranslatesSpaceToItself(panel) ? key::kSpace : key;
    }
    if (key == event::kCloseRequest) {
        // The order matters: Escape comes first, then a menu item bound to the close key, then the
        // close key itself. A screen that returns on none of them ignores the request to close and
        // keeps waiting.
        if (Returns(key::kEscape)) return key::kEscape;
        if (const std::int16_t item = runtime::FindMenuItemByKey(runtime::CurrentWindow(), kCloseKey);
            item != 0) {
            // Converse takes the item from here for a menu event, so a close request answered by
            // the menu looks like a choice the user made.
            Session().block.record.eventValue = item;
            return event::kMenuSelected;
        }
        if (Returns(kCloseKey)) return kCloseKey;
        return std::nullopt;
    }
    return key;
}

void ShowWaitingMessage(Screen& screen) {
    // The exchange empties the screen's message as it is shown, so a second call does nothing.
    if (screen.message) ShowMessage(*std::exchange(screen.message, std::nullopt));
}

/// The field that parameter 6 names, or defines by a picture.
void TakeCursorField(Screen& screen, Panel panel, runtime::ConverseRecord& record) {
    const std::int16_t* const cursorField = screen.word(Parameter::CursorField);
    if (cursorField != nullptr && *cursorField == kPictureField && panel) {
        // The picture starts right behind the 16-bit number, so the item must hold 2 + 15 = 17
        // bytes.
        DefineFieldByPicture(
            panel, std::string_view(reinterpret_cast<const char*>(cursorField + 1), kPictureLength));
        record.next.fieldNumber = 1;
        screen.definedByPicture = true;
        screen.removeAtEnd = true;
    } else if (cursorField != nullptr && *cursorField > 0) {
        // Zero and other negative numbers name no field and leave the choice to PrepareStartField.
        record.next.fieldNumber = *cursorField;
    }
}

/// The cursor offset of parameter 7 places the cursor and the origin; else the window keeps its scroll.
WindowActionBlock OriginFor(const Screen& screen, Panel panel, runtime::ConverseRecord& record) {
    WindowActionBlock origin{.step = WindowStep::SetOrigin};
    const int width = panel.geometry().width;
    if (const std::int16_t* const offset = screen.word(Parameter::CursorOffset); offset && width > 0) {
        record.cursorMode = {runtime::CursorMode::StartAtCell};
        // The offset counts cells from 0, row by row: 165 in a panel 80 wide is row 2, column 5.
        // The width was tested above, so this never divides by zero.
        record.cursorRow = static_cast<std::int16_t>(*offset / width);
        record.cursorColumn = static_cast<std::int16_t>(*offset % width);
        origin.originRow = record.cursorRow;
        origin.originColumn = record.cursorColumn;
    } else if (const Window window = runtime::CurrentWindow(); window && panel) {
        // The origin counts from the panel's corner, not the window's: first shown row 12 with the
        // panel at row 10 gives 2.
        origin.originRow = static_cast<std::int16_t>(window.state().firstShownRow - panel.geometry().row);
        origin.originColumn =
            static_cast<std::int16_t>(window.state().firstShownColumn - panel.geometry().column);
    }
    return origin;
}

/// Binds the block and finds the field that input starts in: the one asked for, else the one that the
/// type letters choose, unless the last conversation left another to go to next.
Field PrepareStartField(const Screen& screen, Panel panel, runtime::ConverseRecord& record) {
    // Noted before the input is prepared, because that works on the same block and may change the
    // record.
    const bool givesNoField = record.next.fieldNumber == 0 && record.next.tabNumber == 0;
    Field start;
    if (panel) {
        runtime::BindConverseBlock(runtime::ParameterBlock(&Session().block));
        start = runtime::PrepareConverseInput(runtime::Pass::First);
    }
    if (givesNoField && screen.has(Parameter::Types) && panel) {
        const auto types =
            screen.parameters.bytes(Parameter::Types, common::AsLength(panel.geometry().programCount));
        // The start field found so far is handed in, and it stays when the letters choose none.
        if (const Field typed = FieldFromTypeLetters(panel, types, start)) {
            record.next.fieldNumber = typed.head().fieldNumber;
            start = typed;
            // The current field has to follow, since later steps and requests may go by it and not
            // by the local variable.
            std::ignore = runtime::SelectField(typed.id());
        }
    }
    // A field left over from the last conversation outranks both the parameter and the type
    // letters.
    if (Session().cursorNext != 0) {
        if (start.id() == Session().cursorNext) {
            std::ignore = RequestWindowStep(WindowStep::ClearPendingEvent);
        } else if (runtime::SelectField(Session().cursorNext)) {
            // Assigning the whole structure also clears the field and tab numbers, so only the id
            // names the target. If the field cannot be selected, the earlier start stays.
            record.next = {.id = Session().cursorNext};
            start = runtime::CurrentField();
        }
    }
    return start;
}

}  // namespace

void PrepareConversation(Screen& screen) {
    runtime::ConverseRecord& record = Session().block.record;
    // The block lives in the session, so the key and the fields of the last conversation would
    // still be in it.
    record = {};
    Session().block.control = {};
    Session().block.control.panelName = screen.shownName();
    if (AreasOnlyInConversation()) runtime::SetValueMode({runtime::ValueFlag::AreasOnlyInConversation});

    const Panel panel = runtime::CurrentPanel();
    RegisterArea(screen, Parameter::Values, FunctionCode::SetValueArea);
    // The attribute bytes are registered as colours only under the switch; without it the
    // parameter has no effect here.
    if (IsOn(Switch::AttributesAsColors) && screen.has(Parameter::Attributes)) {
        RegisterArea(screen, Parameter::Attributes, FunctionCode::SetColorArea);
        SetAttributeBit(true);
    }
    RegisterArea(screen, Parameter::Types, FunctionCode::SetStateArea);

    // Comes before the start field is looked for: a picture changes field 1, and the number set
    // here keeps the type letters from choosing another.
    TakeCursorField(screen, panel, record);
    std::ignore = RequestWindowStep(OriginFor(screen, panel, record));

    RegisterArea(screen, Parameter::ControlKeys, FunctionCode::SetControlKeys);
    // Must be set before PrepareStartField, which takes a tab number as a field that was asked
    // for.
    if (const std::int16_t* const index = screen.word(Parameter::TableIndex)) record.next.tabNumber = *index;
    if (screen.has(Parameter::RepeatTable))
        TakeRepeatTable(panel, screen.parameters.bytes(Parameter::RepeatTable, kRepeatTableLength));

    const Field start = PrepareStartField(screen, panel, record);
    // The first row shown of a scrolled list is the one that its buffers say.
    if (auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock))
        AttachScrollBlock(*scroll);
    if (const runtime::RepeatGroup group = runtime::RepeatGroupOf(start); start && group) {
        // Turns the place on show into the row of the whole list: occurrence 2 with 10 rows
        // scrolled off above gives 12. It is worked out after the scroll block is attached,
        // because that decides the first row.
        record.next.occurrence = static_cast<std::int16_t>(start.occurrence() + group.layout().top);
    }
    if (screen.has(Parameter::CurrentValue) && start) {
        // The value is as long as the start field, so it cannot be read before that field is
        // known.
        TakeCurrentValue(start, screen.parameters.bytes(Parameter::CurrentValue,
                                                        common::AsLength(start.layout().programLength)));
    }
    if (const std::uint8_t* const choice = screen.parameters.address(Parameter::MessageNumber)) {
        // A screen that is not on show yet gets its message once it is.
        screen.message = ReadMessage(choice);
        // Otherwise Present or Converse shows it after their display request.
        if (Session().displayed) ShowWaitingMessage(screen);
    }
    RegisterArea(screen, Parameter::CancelKeys, FunctionCode::SetCancelKeys);
    RegisterArea(screen, Parameter::SelectArea, FunctionCode::SetSelectArea);
    // A panel whose field was just defined by a picture is used for input, so its heading does not
    // become a title.
    if (IsHeadingPanel(panel) && !screen.hidden && !screen.definedByPicture) {
        TakeHeadingAsTitle(panel, screen.parameters.bytes(Parameter::Types,
                                                          common::AsLength(panel.geometry().programCount)));
    }
}

Status Converse(Screen& screen) {
    if (!screen.withoutDisplay()) {
        // The screen is displayed before the message is shown, and the title is taken last, when
        // the window can be asked for its own.
        std::ignore = Request(FunctionCode::DisplayWindow);
        Session().displayed = true;
        ShowWaitingMessage(screen);
        LogAreas(screen, runtime::CurrentPanel());
        TakeTitle(screen);
    }
    runtime::ConverseRecord& record = Session().block.record;
    // No key could end the wait: the screen is shown, and the call comes back at once.
    if (const std::int16_t* const keys = screen.word(Parameter::ControlKeys); keys != nullptr && *keys == 0) {
        record.key = key::kNone;
        return Status::Done;
    }
    for (;;) {
        // Cleared on every round, or a key ignored in the last one would still stand in the
        // record.
        record.key = key::kNone;
        if (RequestWithBlock(FunctionCode::GetInput, &Session().block) != Result::Ok)
            return Status::InputFailed;
        LogLine("RKEY=" + KeyText(record.key));
        LogLine("CFLD=" + runtime::FormatNumber(record.ended.fieldNumber, 3));
        if (const std::optional<KeyCode> accepted = AcceptedKey(screen, record.key)) {
            // The program reads the key from the record, so the translated one replaces what the
            // runtime reported.
            record.key = *accepted;
            break;
        }
    }
    // Tested after the translation, so it also covers a close request that became a menu choice.
    if (record.key == event::kMenuSelected) Session().pendingMenuItem = record.eventValue;
    const Window window = runtime::CurrentWindow();
    // The scroll position is kept only if the next field is the one the conversation ended in.
    if (IsScrolled(window) && record.next.id == record.ended.id) Session().keptScrollWindow = window.id();
    return Status::Done;
}

void Present(Screen& screen) {
    if (screen.withoutDisplay()) return;
    const Panel panel = runtime::CurrentPanel();
    // A heading of up to three rows is not displayed here, only marked for removal at the end.
    if (IsHeadingPanel(panel) && panel.geometry().height <= 3) {
        screen.removeAtEnd = true;
        return;
    }
    // Reset even when the switch holds back the display, so that PrepareConversation keeps a new
    // message waiting until Converse has displayed the window.
    Session().displayed = false;
    if (!IsOn(Switch::PresentWithoutDisplay)) {
        std::ignore = Request(FunctionCode::DisplayWindow);
        ShowWaitingMessage(screen);
    }
}

void UnregisterKeys(const Screen& screen) {
    // A null item replaces the program's key areas that PrepareConversation registered. Keys that
    // this screen did not give are left alone.
    if (screen.has(Parameter::ControlKeys))
        std::ignore = RequestWithItem(FunctionCode::SetControlKeys, nullptr);
    if (screen.has(Parameter::CancelKeys))
        std::ignore = RequestWithItem(FunctionCode::SetCancelKeys, nullptr);
}

}  // namespace screenadapter
