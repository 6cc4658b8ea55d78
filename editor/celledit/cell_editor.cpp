#include "editor/celledit/cell_editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/celledit/value_picker.h"
#include "editor/entry/editor_state.h"
#include "editor/help/help.h"
#include "editor/objects/object_blocks.h"
#include "editor/properties/control_rows.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_fitting.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/values/field_values.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;
using runtime::ControlType;

constexpr runtime::FieldId kValueField = 2;
constexpr runtime::FieldId kOverlayField = 300;
/// The button's image, behind the 8 bytes of a first image name.
constexpr std::string_view kPickerButtonValue = "        401.bmp     ";
constexpr std::int16_t kButtonWidth = 80;
/// What the wide field edits of a long text: as much as a field of one line holds.
constexpr std::int16_t kOverlayLength = 500;
constexpr std::uint16_t kLongTextOffset = 18000;
constexpr runtime::ColorNumber kOverlayColor = 8;
constexpr runtime::ColorNumber kOverlayFocusColor = 1;

/// The row last edited, and how far the list was scrolled then.
struct LastEdit {
    std::optional<std::size_t> row;
    std::int16_t top = 0;
} last;

/// The list as the properties panel shows it now.
struct ListGeometry {
    std::int16_t top = 0;
    std::int16_t shown = 0;
    std::int16_t rowStep = 4;
    std::int16_t verticalGap = 0;
    /// The value field of the first row shown.
    runtime::FieldLayout value{};
};

ListGeometry ReadGeometry() {
    ListGeometry geometry;
    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) == Result::Ok) {
        geometry.top = group.layout.top;
        geometry.shown = std::max<std::int16_t>(group.layout.visibleRows, 1);
        geometry.verticalGap = group.layout.verticalGap;
    }
    return geometry;
}

/// Where the value cells stand. Fetching the field makes it current, so this is read only when the list
/// does not converse next.
void ReadValueCell(ListGeometry& geometry) {
    FieldWorkBlock field;
    field.clearTexts();
    field.layout.head.id = kValueField;
    if (Call(FunctionCode::GetFieldDef, field) == Result::Ok) geometry.value = field.layout;
    const int cells = (geometry.value.height + runtime::kTenths - 1) / runtime::kTenths;
    geometry.rowStep = static_cast<std::int16_t>(std::max(cells, 1) + geometry.verticalGap);
}

/// How a cell is edited: its kind as this object gives it, and whether a picker or the long text serves it.
struct CellKind {
    Presentation kind = Presentation::Letters;
    bool picker = false;
    bool longText = false;
    std::int16_t code = 0;
    bool isTableRow = true;
};

bool IsMultiLineEntry(const runtime::FieldAttributes& field) {
    return EntryValueKind(field) == 2;
}

/// The kind of a field's "Value": images, lists and texts of several lines have pickers of their own.
void AdjustFieldValue(CellKind& cell) {
    const runtime::FieldAttributes& field = FieldAttributesOf(CurrentObjectBlocks().field);
    if (field.controlType == ControlType::Image)
        cell = {Presentation::Image, true, false};
    else if (field.controlType == ControlType::ListBox || field.controlType == ControlType::ComboBox)
        cell = {Presentation::ListItems, true, false};
    else if (IsMultiLineEntry(field))
        cell = {Presentation::MultiLineText, true, false};
}

CellKind KindOfTableRow(std::size_t row, EventBlock& events) {
    const PropertyRowsShown& shown = ShownProperties();
    const PropertyDescriptor& descriptor = shown.table[row];
    CellKind cell{descriptor.presentation, descriptor.flags.has(PropertyFlag::Picker),
                  descriptor.flags.has(PropertyFlag::LongText)};
    if (shown.states->rows[row].value == 'p') return cell;
    const std::int16_t object = shown.objectCode;
    switch (descriptor.presentation) {
        case Presentation::StaticText: {
            const auto type = CurrentObjectBlocks().statics.lettersAs<runtime::StaticAttributes>().type;
            if (type == runtime::StaticType::Line)
                cell.longText = false;
            else if (type == runtime::StaticType::MultiLineText)
                cell = {Presentation::MultiLineText, true, cell.longText};
            else
                cell.picker = false;
            break;
        }
        case Presentation::Key: events.control.wait = runtime::WaitMode::EveryKeyReturns; break;
        default: break;
    }
    const std::string_view label = descriptor.label;
    if (object == kPanelObject && label == "Menu") cell = {Presentation::MenuName, true, false};
    if (object == kPanelObject && label == "Toolbar") cell = {Presentation::ToolbarName, true, false};
    if (object > 0 && label == "Value") AdjustFieldValue(cell);
    return cell;
}

CellKind KindOfControlRow(std::size_t row) {
    const std::int16_t code = ShownProperties().itemCodes[row];
    const bool atLength = code == kPlainControlRow || code == kSaveFileRow || code == kLongTextCode;
    return {.kind = Presentation::Letters,
            .picker = !atLength,
            .longText = atLength,
            .code = code,
            .isTableRow = false};
}

/// The long-text buffer takes the row's whole value.
void FillLongText(std::size_t row, const CellKind& cell) {
    auto& buffer = ShownProperties().values->longText;
    buffer.fill(' ');
    std::string text;
    if (!cell.isTableRow) {
        text = FetchControlPropertyText(row);
    } else {
        const PropertyDescriptor& descriptor = ShownProperties().table[row];
        const std::int16_t object = ShownProperties().objectCode;
        if (descriptor.isText()) {
            const auto index = static_cast<std::size_t>(descriptor.textIndex());
            text = object == kPanelObject
                       ? std::string(Editor().panel.text(static_cast<runtime::PanelText>(index)))
                       : std::string();
            if (object != kPanelObject) {
                ObjectBlocks& blocks = CurrentObjectBlocks();
                const ObjectBlock& block = object > 0                ? blocks.field
                                           : object == kStaticObject ? blocks.statics
                                           : object == kGroupObject  ? blocks.group
                                                                     : blocks.repeat;
                text = std::string(block.text(index));
            }
            if (descriptor.presentation == Presentation::FileName)
                text = text.size() > 4 ? text.substr(4) : "";
            if (object > 0 && std::string_view(descriptor.label) == "Value" &&
                IsTypedAsShown(FieldAttributesOf(CurrentObjectBlocks().field), text.size())) {
                SelectWorkWindow();
                const runtime::Field stored(runtime::CurrentPanel(), Editor().currentObject);
                if (stored) text = runtime::FormatForDisplay(stored);
                IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
            }
        } else {
            const auto& cellValue = ShownProperties().values->rows[row].value;
            text.assign(cellValue.data(), cellValue.size());
        }
    }
    common::CopyPadded(buffer, std::string_view(text).substr(0, buffer.size()));
    HoldLongText(row, text, kOverlayLength);
}

/// The field laid over the row while its cell is edited: the picker's button, or a wide entry field.
void AddOverlay(const CellKind& cell, const ListGeometry& geometry, std::int16_t place) {
    FieldWorkBlock field;
    runtime::FieldLayout& layout = field.layout;
    runtime::FieldAttributes& attributes = field.attributes;
    layout.head.id = kOverlayField;
    layout.head.row = static_cast<std::int16_t>(geometry.value.head.row + place * geometry.rowStep);
    layout.height = geometry.value.height;
    attributes.name = runtime::DataName("PROPERTY-OVERLAY");
    if (cell.picker) {
        layout.head.column = static_cast<std::int16_t>(
            geometry.value.head.column + (geometry.value.width - kButtonWidth) / runtime::kTenths);
        layout.width = kButtonWidth;
        layout.helpKey = key::kEnter;
        layout.maximumLength = static_cast<std::int16_t>(kPickerButtonValue.size());
        attributes.controlType = ControlType::Image;
        attributes.dataType = runtime::DataType::BitmapPushButton;
        attributes.usage = runtime::Usage::WindowedImage;
        attributes.cursorShape = runtime::CursorShape::None;
        static_cast<void>(
            field.setText(static_cast<std::size_t>(runtime::FieldText::Value), kPickerButtonValue));
    } else {
        layout.head.column = geometry.value.head.column;
        layout.width = geometry.value.width;
        layout.maximumLength = kOverlayLength;
        layout.programLength = kOverlayLength;
        layout.head.programOffset = kLongTextOffset;
        attributes.controlType = ControlType::Edit;
        attributes.color = kOverlayColor;
        attributes.focusColor = kOverlayFocusColor;
        attributes.border = runtime::BorderType::Default;
    }
    attributes.programControl = runtime::ProgramControl::OnExit;
    Issue(FunctionCode::SetFieldDef, field);
}

void RemoveOverlay() {
    FieldWorkBlock field;
    field.layout.head.id = kOverlayField;
    Issue(FunctionCode::DeleteField, field);
}

/// The key that ended the wait: leaving the overlay reports the key that left it behind -4.
runtime::KeyCode KeyPressed(const EventBlock& events) {
    return events.record.key == event::kRawKey ? events.record.eventValue : events.record.key;
}

/// The keys that end the edit of a cell: those that accept it or leave it, go to another row, or go to
/// the tree or the toolbar, and every event. Any other key goes on in the cell.
bool EndsCellEdit(runtime::KeyCode pressed) {
    switch (pressed) {
        case key::kEnter:
        case key::kEscape:
        case key::kUp:
        case key::kDown:
        case key::kPageUp:
        case key::kPageDown:
        case key::kF2:
        case key::kF3: return true;
        default: return pressed <= 0;
    }
}

/// Waits in the overlay until a key ends the edit; help is shown and the wait goes on. A change made on
/// the way counts, though a later wait starts unchanged.
void ConverseOverlay(EventBlock& events) {
    bool changed = false;
    for (;;) {
        events.control.panelName = names::kPropertyWindow;
        events.record.next.id = kOverlayField;
        events.record.next.occurrence = 0;
        Issue(FunctionCode::GetInput, events);
        changed = changed || events.control.modified == runtime::YesNo::Yes;
        const runtime::KeyCode pressed = KeyPressed(events);
        if (pressed == key::kF1)
            ShowListedObjectHelp();
        else if (EndsCellEdit(pressed))
            break;
    }
    if (changed) events.control.modified = runtime::YesNo::Yes;
}

void OpenTablePicker(EventBlock& events, std::size_t row, const CellKind& cell, ShownRow place) {
    const PropertyDescriptor& descriptor = ShownProperties().table[row];
    switch (cell.kind) {
        case Presentation::NumberList:
            if (descriptor.place == -3) PickCursorKeys(events, row, place);
            if (descriptor.place == -4) PickControlKeys(events, row, place);
            return;
        case Presentation::FontId: return PickFontProperty(events, row, place);
        case Presentation::Color: return PickColorProperty(events, row, place);
        case Presentation::Image: return PickIconProperty(events, row, place);
        case Presentation::ListItems: return PickListItems(events, row, place);
        case Presentation::MenuName: return PickPanelMenu(events, row, place);
        case Presentation::ToolbarName: return PickPanelToolbar(events, row, place);
        case Presentation::MultiLineText: return PickMultiLineValue(events, row, place);
        case Presentation::DiscreteValues: return PickDiscreteValues(events, row, place);
        case Presentation::Range: return PickRange(events, row, place);
        default:
            if (descriptor.values != nullptr) PickPropertyValue(events, row, place);
            return;
    }
}

void OpenPicker(EventBlock& events, std::size_t row, const CellKind& cell, ShownRow place) {
    if (cell.isTableRow)
        OpenTablePicker(events, row, cell, place);
    else if (cell.code == kFontPickerCode)
        PickActiveXFont(events, row);
    else
        PickPropertyValue(events, row, place);
    if (events.record.key != event::kWindowSwitched) events.record.key = 0;
}

/// A click on the row's cell opens its picker at once.
bool EnteredByClick(const EventBlock& events) {
    const runtime::KeyCode key = events.record.key;
    return key == event::kMouseClick ||
           (key == event::kRawKey && events.record.eventValue == event::kMouseClick);
}

void QueueKey(runtime::KeyCode key) {
#pragma pack(push, 1)
    struct KeyQueueBlock {
        runtime::TextBlock head{.returnCode = 0, .length = sizeof(runtime::KeyCode)};
        runtime::KeyCode key;
    } queue{.key = key};
#pragma pack(pop)
    Issue(FunctionCode::QueueKeys, queue);
}

/// Whether the wait in the overlay ended with a click into another row of the list.
bool WentToOtherRow(const EventBlock& events, std::size_t row) {
    return events.record.next.id == kValueField &&
           events.record.next.occurrence != static_cast<std::int16_t>(row + 1);
}

/// Where the list goes on after the edit: in the row that the user went to, else in the row edited.
CellEditing Finish(EventBlock& events, std::size_t row, bool wentToRow) {
    const runtime::KeyCode key = KeyPressed(events);
    const auto occurrence = static_cast<std::int16_t>(row + 1);
    if (key == event::kWindowSwitched) return CellEditing::Ended;
    if (key == event::kMouseClick || key == event::kScroll) return CellEditing::Ended;
    // Enter and Esc stay in the row, wherever the runtime would go on; F2 and F3 leave the list.
    const bool staysInRow = key == key::kEnter || key == key::kEscape || key == event::kSelectionChanged ||
                            key == 0 || key == key::kF2 || key == key::kF3;
    if (wentToRow && !staysInRow) return CellEditing::Ended;
    events.record.next = {.id = kValueField, .occurrence = occurrence};
    if (staysInRow) return CellEditing::Ended;
    QueueKey(key);
    return CellEditing::InTheList;
}

}  // namespace

CellEditing EditPropertyCell(EventBlock& events, std::size_t& row) {
    const PropertyRowsShown& shown = ShownProperties();
    // Coming from another window, the list takes the click itself: the runtime does not say which row
    // it was in.
    if (shown.values == nullptr || events.record.key == event::kWindowSwitched) return CellEditing::InTheList;
    ListGeometry geometry = ReadGeometry();
    const int occurrence =
        std::clamp<int>(events.record.next.occurrence, geometry.top + 1, geometry.top + geometry.shown);
    if (occurrence - 1 >= static_cast<int>(shown.rowCount)) return CellEditing::InTheList;
    const auto edited = static_cast<std::size_t>(occurrence - 1);
    const bool scrolled = last.top != geometry.top;
    last = {edited, geometry.top};
    HoldLongText(std::nullopt);
    events.control.wait = runtime::WaitMode::ForInput;

    CellKind cell;
    if (edited < shown.tableRows) {
        MarkRowStored(edited, false);
        cell = KindOfTableRow(edited, events);
    } else {
        cell = KindOfControlRow(edited);
    }
    if (!cell.picker && !cell.longText) return CellEditing::InTheList;

    const ShownRow place{static_cast<std::int16_t>(edited - static_cast<std::size_t>(geometry.top)),
                         geometry.shown};
    ReadValueCell(geometry);
    Issue(FunctionCode::DisplayWindow);
    if (!cell.picker) FillLongText(edited, cell);
    AddOverlay(cell, geometry, place.place);
    Issue(FunctionCode::DisplayWindow);
    if (cell.picker && EnteredByClick(events) && !scrolled) QueueKey(key::kEnter);
    ConverseOverlay(events);
    // A picker's own conversation leaves its fields in the event block, which say nothing of the list.
    const bool wentToRow = WentToOtherRow(events, edited);
    if (cell.picker && events.record.key == key::kEnter) OpenPicker(events, edited, cell, place);
    const runtime::KeyCode key = events.record.key;
    const Name wentTo = key == event::kWindowSwitched ? WindowSwitchedTo() : names::kPropertyWindow;
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    RemoveOverlay();
    Issue(FunctionCode::DisplayWindow);
    events.record.ended.occurrence = static_cast<std::int16_t>(edited + 1);
    row = edited + 1;
    if (key == event::kWindowSwitched) IssueWithName(FunctionCode::SelectWindow, wentTo);
    return Finish(events, edited, wentToRow);
}

void ForgetCellEdit() {
    last = {};
    HoldLongText(std::nullopt);
}

}  // namespace editor
