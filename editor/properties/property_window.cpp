#include "editor/properties/property_window.h"

#include <cstdio>
#include <functional>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objecttext/field_format.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr std::size_t kCellWidth = 30;
constexpr runtime::KeyCode kF2 = runtime::key::kF1 + 1;
constexpr std::string_view kHexPrefix = "x\"";

/// A number as the user typed it: its digits, negative when it holds a minus.
std::int16_t NumberIn(std::string_view text) {
    int number = 0;
    bool negative = false;
    for (const char each : text) {
        if (each == '-') negative = true;
        if (each >= '0' && each <= '9') number = number * 10 + (each - '0');
    }
    return static_cast<std::int16_t>(negative ? -number : number);
}

/// The byte of a literal x"hh"; 0 for anything else.
std::uint8_t HexByteIn(std::string_view text) {
    if (!text.starts_with(kHexPrefix)) return 0;
    unsigned value = 0;
    if (std::sscanf(std::string(text.substr(kHexPrefix.size())).c_str(), "%2x", &value) != 1) return 0;
    return static_cast<std::uint8_t>(value);
}

/// Where the row's value goes: the numbers and letters of the object, and a way to set one of its texts.
struct ObjectParts {
    common::Bytes numbers;
    common::Bytes letters;
    std::function<std::string_view(std::size_t)> text;
    std::function<bool(std::size_t, std::string_view)> setText;
};

/// Stores the value of the row into the parts. False when it does not fit the object.
bool StoreValue(const PropertyDescriptor& row, std::string_view value, const ObjectParts& parts) {
    const std::string_view trimmed = common::Trimmed(value);
    if (row.isNumber()) {
        const auto place = static_cast<std::size_t>(row.place);
        if (!common::Holds(parts.numbers, place, sizeof(std::int16_t))) return true;
        common::Store(parts.numbers, place, NumberIn(trimmed));
        return true;
    }
    if (row.isText()) {
        const auto index = static_cast<std::size_t>(row.textIndex());
        switch (row.presentation) {
            case Presentation::Letters: return parts.setText(index, trimmed.substr(0, kCellWidth));
            case Presentation::FileName: {
                if (trimmed.empty()) return parts.setText(index, "");
                const runtime::RepeatFileReference reference{runtime::RepeatFileReference::kMark,
                                                             static_cast<std::int16_t>(trimmed.size())};
                std::string item(reinterpret_cast<const char*>(&reference), sizeof reference);
                return parts.setText(index, item + std::string(trimmed));
            }
            case Presentation::StaticText: {
                const bool isLine =
                    common::Load<runtime::StaticAttributes>(parts.letters).type == runtime::StaticType::Line;
                if (!isLine) return parts.setText(index, trimmed.substr(0, kCellWidth));
                std::string item(parts.text(index));
                if (item.empty()) item.resize(1);
                item.front() = static_cast<char>(HexByteIn(trimmed));
                return parts.setText(index, item);
            }
            // Lists of numbers, values and ranges are chosen by their pickers, which store them themselves.
            default: return true;
        }
    }
    const common::Bytes field = common::Slice(parts.letters, static_cast<std::size_t>(row.place),
                                              static_cast<std::size_t>(row.width));
    if (field.empty()) return true;
    switch (row.presentation) {
        case Presentation::Letters:
        case Presentation::LettersOrDefault:
        case Presentation::LettersOrYes: {
            const bool isZero =
                (row.presentation == Presentation::LettersOrDefault && trimmed.starts_with("Default")) ||
                (row.presentation == Presentation::LettersOrYes && trimmed.starts_with("Yes")) ||
                (row.presentation == Presentation::Letters && row.width == 1 && trimmed.starts_with("No"));
            std::ranges::fill(field, std::uint8_t{0});
            if (!isZero)
                common::CopyClipped(field,
                                    common::AsBytes(trimmed.substr(0, std::min(field.size(), kCellWidth))));
            return true;
        }
        case Presentation::Character:
            field.front() = trimmed.size() <= 1
                                ? static_cast<std::uint8_t>(trimmed.empty() ? 0 : trimmed.front())
                                : HexByteIn(trimmed);
            return true;
        case Presentation::ByteNumber:
        case Presentation::Color: field.front() = static_cast<std::uint8_t>(NumberIn(trimmed)); return true;
        case Presentation::BitFlags: field.front() = HexByteIn(trimmed); return true;
        default: return true;
    }
}

ObjectParts PartsOfBlock(ObjectBlock& block) {
    return {block.numbers(), block.letters(), [&block](std::size_t index) { return block.text(index); },
            [&block](std::size_t index, std::string_view value) { return block.setText(index, value); }};
}

void Store(FunctionCode code, ObjectBlock& block) {
    static_cast<void>(runtime::CallFunctionQuiet(code, block.data()));
}

void RefuseValue() {
    EditorMessageBox("The value does not fit the object", "Properties", {.icon = BoxIcon::Exclamation});
}

/// The panel's rows are stored with its own header values, and kept as those.
bool ApplyPanelRow(const PropertyDescriptor& row, std::string_view value) {
    PanelBlock panel = Editor().panel;
    ApplyDesignedPanelHeader(panel);
    const ObjectParts parts{
        common::BytesOf(panel.geometry), common::BytesOf(panel.properties),
        [&panel](std::size_t index) { return panel.text(static_cast<runtime::PanelText>(index)); },
        [&panel](std::size_t index, std::string_view text) {
            return index < runtime::kPanelTextCount &&
                   panel.setText(static_cast<runtime::PanelText>(index), text);
        }};
    if (!StoreValue(row, value, parts)) return false;
    const std::string_view label = row.label;
    if (label == "Title") panel.geometry.titleRows = panel.text(runtime::PanelText::Title).empty() ? 0 : -1;
    if (label == "Menu") panel.geometry.menuRows = panel.properties.menuName.trimmed().empty() ? 0 : -1;
    KeepPanelHeaderValues(panel);
    ApplyWorkPanelHeader(panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
    Editor().panel = panel;
    return true;
}

/// What follows from a field's row: the lengths of its picture, the height of its control, the key of
/// its button.
void FitField(const PropertyDescriptor& row, ObjectBlock& block) {
    const std::string_view label = row.label;
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    if (label == "Format") FitFieldToPicture(block);
    if (label == "Control type") FitFieldToControlType(block);
    const bool isButton = field.controlType == runtime::ControlType::PushButton ||
                          field.controlType == runtime::ControlType::Image;
    if (label == "Help key" && isButton) AddPanelControlKey(FieldLayoutOf(block).helpKey);
}

bool ApplyObjectRow(const PropertyDescriptor& row, std::string_view value, std::int16_t code) {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    SelectWorkWindow();
    switch (code) {
        case kStaticObject: {
            // A static is found by where it begins, or by its id: the old ones take it out.
            ObjectBlock& block = blocks.statics;
            const runtime::StaticLayout before = block.numbersAs<runtime::StaticLayout>();
            if (!StoreValue(row, value, PartsOfBlock(block))) return false;
            auto& attributes = block.lettersAs<runtime::StaticAttributes>();
            if (std::string_view(row.label) == "Type") {
                const bool isLine = attributes.type == runtime::StaticType::Line;
                const std::string_view text = block.text(0);
                constexpr char kHorizontalLine = '\xc4';
                if (isLine && (text.empty() || text.front() != kHorizontalLine)) {
                    if (!block.setText(0, std::string(1, kHorizontalLine))) return false;
                }
            }
            const runtime::StaticLayout after = block.numbersAs<runtime::StaticLayout>();
            block.numbersAs<runtime::StaticLayout>() = before;
            Store(FunctionCode::DeleteStatic, block);
            block.numbersAs<runtime::StaticLayout>() = after;
            Store(FunctionCode::SetStaticDef, block);
            MakeObjectCurrent({.code = kStaticObject, .staticRow = after.row, .staticColumn = after.column});
            return true;
        }
        case kGroupObject:
            if (!StoreValue(row, value, PartsOfBlock(blocks.group))) return false;
            Store(FunctionCode::DeleteGroup, blocks.group);
            Store(FunctionCode::SetGroupDef, blocks.group);
            return true;
        case kRepeatGroupObject:
            if (!StoreValue(row, value, PartsOfBlock(blocks.repeat))) return false;
            Store(FunctionCode::DeleteRepeatGroup, blocks.repeat);
            Store(FunctionCode::SetRepeatGroupDef, blocks.repeat);
            return true;
        default:
            if (code <= 0) return true;
            if (!StoreValue(row, value, PartsOfBlock(blocks.field))) return false;
            FitField(row, blocks.field);
            Store(FunctionCode::DeleteField, blocks.field);
            Store(FunctionCode::SetFieldDef, blocks.field);
            Store(FunctionCode::DisplayField, blocks.field);
            return true;
    }
}

/// The field that the user clicked to come here, which the runtime names, is where input starts.
void PrepareEvents() {
    EventBlock& events = Editor().events;
    events.record.cursorMode = {};
    events.control.panelName = names::kPropertyWindow;
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = runtime::MouseReporting::Off;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::ForInput;
    events.control.cursorShape = runtime::CursorShape::Default;
}

}  // namespace

void ApplyPropertyRow(std::size_t row) {
    const PropertyRowsShown& shown = ShownProperties();
    if (shown.values == nullptr || row >= shown.tableRows || row >= shown.table.size()) return;
    const PropertyDescriptor& descriptor = shown.table[row];
    if (descriptor.isHeading() || descriptor.flags.has(PropertyFlag::ReadOnly)) return;
    const auto& cell = shown.values->rows[row].value;
    const std::string_view value(cell.data(), cell.size());

    EditorState& editor = Editor();
    // With no object chosen, the list is the panel's.
    const bool isObject = editor.currentObject > 0 || editor.currentObject == kStaticObject ||
                          editor.currentObject == kGroupObject || editor.currentObject == kRepeatGroupObject;
    const std::int16_t code = isObject ? editor.currentObject : std::int16_t{kPanelObject};
    if (code != shown.objectCode) return;
    TakeUndoSnapshot();
    const bool stored =
        code == kPanelObject ? ApplyPanelRow(descriptor, value) : ApplyObjectRow(descriptor, value, code);
    if (!stored)
        RefuseValue();
    else
        editor.modified = true;
    if (code > 0 || code == kGroupObject || code == kRepeatGroupObject)
        static_cast<void>(LoadCurrentObject());
    AfterObjectChanged();
}

void PropertyWindowEvents() {
    EventBlock& events = Editor().events;
    PrepareEvents();
    for (;;) {
        events.control.panelName = names::kPropertyWindow;
        events.control.modified = runtime::YesNo::Default;
        Issue(FunctionCode::GetInput, events);
        const runtime::KeyCode key = events.record.key;
        if (events.control.modified == runtime::YesNo::Yes && events.record.ended.occurrence > 0) {
            const std::size_t row = static_cast<std::size_t>(events.record.ended.occurrence - 1);
            ApplyPropertyRow(row);
            IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
        }
        events.record.key = key;
        switch (key) {
            case event::kWindowSwitched: return;
            case key::kEscape: ActivateWorkWindow(); return;
            case kF2:
                IssueWithName(FunctionCode::ActivateWindow, names::kTreeWindow);
                events.control.panelName = names::kTreeWindow;
                return;
            default: PrepareEvents(); continue;
        }
    }
}

}  // namespace editor
