/*
 * Turns the current object's definition block into rows of label and value, driven by a table of
 * property descriptors for its kind. RefreshPropertyList either hands the job to the program or
 * selects the properties window and goes through ListObject and Fill, where ValueOf formats each
 * value and IsProtected decides whether it can be edited. All state sits in the one PropertyList
 * behind List(), and row numbers index its values, states, codes and marks alike. RegisterAreas
 * must run before Fill, which writes straight into the areas. Each Fill drops the row marks and
 * the long-text row of the list before.
 */
#include "editor/properties/property_list.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/control_rows.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_tables.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"

namespace editor {
namespace {

constexpr char kProtected = 'p';
// NumberList starts no further number once its text has this many characters.
constexpr std::size_t kLastNumberColumn = 28;
constexpr std::size_t kValueWidth = 30;
/// The place of a field's picture among the rows.
constexpr std::int16_t kFormatItem = -1;

// State of the single list, from one build to the next. The table is only viewed here, so the
// descriptors must outlive the list.
struct PropertyList {
    /// Registered with the properties panel on the first build; they never move.
    std::unique_ptr<PropertyListArea> values;
    // Parallel to the value area: states row n protects values row n.
    std::unique_ptr<PropertyStateArea> states;
    /// A code for each row behind the table's rows, which belong to a control of the object: 0 for all
    /// rows of the tables.
    std::array<std::int16_t, PropertyListArea::kRows> itemCodes{};
    std::int16_t objectCode = kNoObject;
    std::span<const PropertyDescriptor> table;
    /// Of the table, and shown.
    std::size_t tableRows = 0;
    // Table rows plus the rows that the object's control added behind them.
    std::size_t rowCount = 0;
    /// The object tree has chosen an object that is to be opened once the program has listed it.
    bool treeSelectionPending = false;
    /// Rows whose text a picker has stored in the object.
    std::array<bool, PropertyListArea::kRows> stored{};
    std::optional<std::size_t> longTextRow;
    /// The row's whole text, of which the long-text buffer's first bytes are edited, and the text edited.
    std::string heldText;
    // How many bytes of the buffer count as edited text; HoldLongText keeps it within the buffer's
    // room.
    std::size_t editedLength = PropertyListArea::kLongTextRoom;
    // Owns the joined text so that the view returned by RowText stays valid after the call.
    std::string wholeText;
};

PropertyList& List() {
    static PropertyList list;
    return list;
}

/// The parts of an object's definition block, as the runtime's get calls leave them.
struct ObjectParts {
    // These are views into the block, so the block must stay alive and unchanged while the parts
    // are in use.
    common::ConstBytes numbers;
    common::ConstBytes letters;
    /// In the order of the items; an item that the block lacks is empty.
    std::vector<std::string_view> texts;
};

// A panel's geometry serves as the numbers part and its properties as the letters part, so Fill
// can treat it like any other object.
ObjectParts PartsOf(const PanelBlock& panel) {
    ObjectParts parts{common::BytesOf(panel.geometry), common::BytesOf(panel.properties), {}};
    for (std::size_t index = 0; index < runtime::kPanelTextCount; ++index)
        parts.texts.push_back(panel.text(static_cast<runtime::PanelText>(index)));
    return parts;
}

// The count may be one more than the header counts: the repeat block counts one text and is asked
// for two, the second being the rest.
ObjectParts PartsOf(const ObjectBlock& block, std::size_t textCount) {
    ObjectParts parts{block.numbers(), block.letters(), {}};
    for (std::size_t index = 0; index < textCount; ++index) parts.texts.push_back(block.text(index));
    return parts;
}

std::string NumberList(std::string_view item) {
    std::string shown;
    // Each number takes two bytes, and an odd last byte is ignored. Numbers 5 and 12 give "5 12 ".
    // The width is tested before a number is added, so the last one may run past the limit.
    for (std::size_t offset = 0; offset + 2 <= item.size() && shown.size() < kLastNumberColumn; offset += 2)
        shown += std::to_string(common::Load<std::int16_t>(common::AsBytes(item), offset)) + ' ';
    return shown;
}

/// The picture that a field without one of its own has: X(nnn), as long as the field's values.
std::string DefaultPicture(const ObjectParts& parts) {
    const auto layout = common::Load<runtime::FieldLayout>(parts.numbers);
    const auto attributes = common::Load<runtime::FieldAttributes>(parts.letters);
    using enum runtime::ControlType;
    // Stays 0 for control types without a case below, which then show no picture.
    std::int16_t length = 0;
    switch (attributes.controlType) {
        case Drawn:
        case Edit:
        case RadioButton:
        case CheckBox:
        case VerticalScrollBar:
        case HorizontalScrollBar: length = layout.maximumLength; break;
        case ComboBox:
        case ListBox: length = layout.itemLength; break;
        default: break;
    }
    if (length <= 0) return "";
    std::array<char, 12> text{};
    // Three digits are the minimum, not the limit: 12 gives X(012) and 1200 gives X(1200). The
    // longest 16-bit length still fits the buffer.
    std::snprintf(text.data(), text.size(), "X(%03d)", static_cast<int>(length));
    return text.data();
}

/// The name in a repeat group's file item: the mark -1, the name's length, the name.
std::string FileNameOf(std::string_view item) {
    const common::ConstBytes bytes = common::AsBytes(item);
    // An item too short for the reference, or without the mark, holds no file name and shows as
    // blank.
    if (bytes.size() < sizeof(runtime::RepeatFileReference)) return "";
    const auto reference = common::Load<runtime::RepeatFileReference>(bytes);
    if (reference.mark != runtime::RepeatFileReference::kMark) return "";
    const std::size_t length = std::min<std::size_t>(common::AsLength(reference.nameLength), kValueWidth);
    return std::string(item.substr(sizeof reference, length));
}

std::string TextValue(const PropertyDescriptor& row, const ObjectParts& parts, std::int16_t objectCode) {
    const auto index = static_cast<std::size_t>(row.textIndex());
    const std::string_view item = index < parts.texts.size() ? parts.texts[index] : std::string_view();
    switch (row.presentation) {
        case Presentation::NumberList: return NumberList(item);
        case Presentation::FileName: return FileNameOf(item);
        case Presentation::StaticText:
            // For a line, the text item's first byte is shown as a hex literal instead of as text.
            if (common::Load<runtime::StaticAttributes>(parts.letters).type == runtime::StaticType::Line)
                return item.empty() ? "" : runtime::FormatHexLiteral(static_cast<std::uint8_t>(item.front()));
            break;
        default: break;
    }
    // An item that begins with a zero byte counts as having no text, even if bytes follow.
    if (!item.empty() && item.front() != '\0') return std::string(item.substr(0, kValueWidth));
    // Only a field falls back to a default picture, because DefaultPicture reads the parts as
    // field layout and attributes.
    const bool isFormat = objectCode > 0 && row.place == kFormatItem;
    return isFormat ? DefaultPicture(parts) : "";
}

std::string LetterValue(const PropertyDescriptor& row, const ObjectParts& parts) {
    const common::ConstBytes bytes = common::Slice(parts.letters, static_cast<std::size_t>(row.place),
                                                   static_cast<std::size_t>(row.width));
    // Nothing to show when the slice yields no bytes; this also guards the read of the first byte.
    if (bytes.empty()) return "";
    const std::uint8_t first = bytes.front();
    switch (row.presentation) {
        case Presentation::Letters:
        case Presentation::LettersOrDefault:
        case Presentation::LettersOrYes:
            if (first != 0) return std::string(common::AsText(bytes));
            // A zero first byte means the property is not set. What is shown then depends on the
            // presentation: "Default", "Yes", or, for plain letters, "No" when the property is one
            // byte wide and blank when it is wider.
            if (row.presentation == Presentation::LettersOrDefault) return "Default";
            if (row.presentation == Presentation::LettersOrYes) return "Yes";
            return row.width == 1 ? "No" : "";
        case Presentation::Character:
            // Codes below the blank cannot be shown as a character, so they appear as a hex
            // literal.
            return first >= ' ' ? std::string(1, static_cast<char>(first)) : runtime::FormatHexLiteral(first);
        case Presentation::ByteNumber:
        case Presentation::Color: return std::to_string(first);
        case Presentation::BitFlags: return runtime::FormatHexLiteral(first);
        default: return "";
    }
}

std::string ValueOf(const PropertyDescriptor& row, const ObjectParts& parts, std::int16_t objectCode) {
    // The heading row names the kind of object. A panel edited as a toolbar uses the same table as
    // other panels, so its name is replaced here.
    if (row.isHeading()) return objectCode == kPanelObject && IsToolbarEdited() ? "Toolbar panel" : row.label;
    if (row.isNumber()) {
        const auto place = static_cast<std::size_t>(row.place);
        // A place outside the numbers part gives a blank value instead of a read past its end.
        if (!common::Holds(parts.numbers, place, sizeof(std::int16_t))) return "";
        return std::to_string(common::Load<std::int16_t>(parts.numbers, place));
    }
    return row.isText() ? TextValue(row, parts, objectCode) : LetterValue(row, parts);
}

/// A property of the program's side may be changed only where the object says that the designer fixes it.
bool IsProgramSideOpen(const PropertyDescriptor& row, const ObjectParts& parts, std::int16_t objectCode) {
    // The panel's own properties are open unless it is a toolbar, and those of statics, groups and
    // repeat groups are open throughout. The checks below are for fields only.
    if (objectCode == kPanelObject) return !IsToolbarEdited();
    if (objectCode <= 0) return true;
    const auto attributes = common::Load<runtime::FieldAttributes>(parts.letters);
    using runtime::ProgramData;
    // Rows are recognized by their label, so these strings must match the property tables exactly.
    // A field's program-side row with any other label stays protected.
    const std::string_view label = row.label;
    if (label == "Program offset") return attributes.programData.has(ProgramData::FixedOffset);
    if (label == "Program length") return attributes.programData.has(ProgramData::FixedLength);
    if (label == "Program number") return attributes.programData.has(ProgramData::FixedNumber);
    if (label == "Decimals") return attributes.programData.has(ProgramData::FixedDecimals);
    if (label == "Mnemonic") return attributes.controlType == runtime::ControlType::Image;
    return false;
}

bool IsProtected(const PropertyDescriptor& row, const ObjectParts& parts, std::int16_t objectCode) {
    if (row.flags.has(PropertyFlag::ReadOnly)) return true;
    return row.flags.has(PropertyFlag::ProgramSide) && !IsProgramSideOpen(row, parts, objectCode);
}

void RegisterAreas() {
    PropertyList& list = List();
    // The runtime is given the addresses of both areas, so they are created once and then reused
    // by later builds.
    if (list.values) return;
    list.values = std::make_unique<PropertyListArea>();
    list.states = std::make_unique<PropertyStateArea>();
    // These answer in no word of the areas, whose first bytes are the list's own.
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, list.values.get()));
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetStateArea, list.states.get()));
}

/// The list shows as many rows as it has.
void SetListLength(std::size_t rows) {
    // The definition is fetched first so that only the row count changes when it is stored again.
    // If the fetch fails, the length stays as it was.
    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    group.layout.rows = static_cast<std::int16_t>(rows);
    Issue(FunctionCode::SetRepeatGroupDef, group);
}

/// An ActiveX control whose control the runtime has made lists its own properties behind the table's.
bool HasLiveControl(const ObjectParts& parts) {
    const auto layout = common::Load<runtime::FieldLayout>(parts.numbers);
    const auto attributes = common::Load<runtime::FieldAttributes>(parts.letters);
    return attributes.controlType == runtime::ControlType::Image &&
           attributes.dataType == runtime::DataType::CustomControl && layout.head.controlHandle != 0;
}

void Fill(std::span<const PropertyDescriptor> table, const ObjectParts& parts, std::int16_t objectCode,
          bool unnamed) {
    PropertyList& list = List();
    // Blanks the whole area, the long-text buffer included, so a shorter list leaves no rows of
    // the previous one behind.
    std::ranges::fill(common::AsChars(common::BytesOf(*list.values)), ' ');
    *list.states = {};
    list.itemCodes = {};
    list.objectCode = objectCode;
    list.table = table;
    std::size_t row = 0;
    for (const PropertyDescriptor& descriptor : table) {
        // The areas have a fixed number of rows; descriptors beyond that are not listed.
        if (row == PropertyListArea::kRows) break;
        PropertyListArea::RowValues& shown = list.values->rows[row];
        // An unnamed panel shows "No name" as the label with a blank value, so the placeholder
        // name never appears as if it were the user's.
        const bool isUnnamedName =
            objectCode == kPanelObject && unnamed && std::string_view(descriptor.label) == "Name";
        common::CopyPadded(shown.label, descriptor.isHeading() ? "Object type"
                                        : isUnnamedName        ? "No name"
                                                               : descriptor.label);
        common::CopyPadded(shown.value, isUnnamedName ? "" : ValueOf(descriptor, parts, objectCode));
        if (IsProtected(descriptor, parts, objectCode)) list.states->rows[row].value = kProtected;
        ++row;
    }
    // Taken before the control's rows are added, so that this count marks where the table ends and
    // the item codes begin to matter.
    list.tableRows = row;
    // Marks and the long-text row refer to row numbers of the previous list, which may now be
    // different properties.
    list.stored = {};
    list.longTextRow.reset();
    if (objectCode > 0 && HasLiveControl(parts)) {
        // The control's rows and their codes go into matching tails of the two arrays, so a code
        // has the same index as its row.
        const std::span<PropertyListArea::RowValues> free = std::span(list.values->rows).subspan(row);
        row += ListControlProperties(objectCode, free, std::span(list.itemCodes).subspan(row));
    }
    list.rowCount = row;
    SetListLength(row);
}

/// When the program lists the objects itself, it is told to, and the list waits for a later call.
bool DeferToProgram() {
    PropertyList& list = List();
    // The tree's choice is confirmed behind the event.
    const AfterChangeEvent after =
        list.treeSelectionPending ? AfterChangeEvent::Enter : AfterChangeEvent::Nothing;
    // Cleared even if no event is queued, so that an old choice in the tree cannot confirm a later
    // event.
    list.treeSelectionPending = false;
    return QueueObjectChangeEvent(after);
}

void ListObject(std::int16_t objectCode) {
    RegisterAreas();
    const ObjectBlocks& blocks = CurrentObjectBlocks();
    switch (objectCode) {
        case kStaticObject: Fill(StaticProperties(), PartsOf(blocks.statics, 1), objectCode, false); return;
        case kGroupObject: Fill(GroupProperties(), PartsOf(blocks.group, 2), objectCode, false); return;
        case kRepeatGroupObject:
            Fill(RepeatGroupProperties(), PartsOf(blocks.repeat, 2), objectCode, false);
            return;
        default:
            // Positive codes are fields. Any other code not handled above, such as that of no
            // object, lists the panel.
            if (objectCode > 0) {
                Fill(FieldProperties(), PartsOf(blocks.field, runtime::kFieldTextCount), objectCode, false);
                return;
            }
            ListPanelProperties(Editor().panel);
    }
}

}  // namespace

void ListPanelProperties(const PanelBlock& panel) {
    RegisterAreas();
    // The list shows what the user designed, not the working values of the work window.
    PanelBlock designed = panel;
    ApplyDesignedPanelHeader(designed);
    Fill(PanelProperties(), PartsOf(designed), kPanelObject,
         designed.properties.name == names::kUnnamedPanel);
}

void RefreshPropertyList() {
    // Asked before any window is selected; when the program takes over, the list and the selected
    // window are left alone here.
    if (DeferToProgram()) return;
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    ListObject(Editor().currentObject);
    Issue(FunctionCode::DisplayWindow);
    // The properties window was selected only for filling and display; the work window becomes the
    // selected one again.
    SelectWorkWindow();
}

void MarkTreeSelectionPending() {
    // Holds until the next RefreshPropertyList, which uses it up.
    List().treeSelectionPending = true;
}

// Returns one shared snapshot that each call overwrites. Its item codes are indexed by list row,
// from 0, and are 0 for the table's rows. The area pointers in it end with FreePropertyList.
const PropertyRowsShown& ShownProperties() {
    static PropertyRowsShown shown;
    const PropertyList& list = List();
    shown = {list.objectCode,   list.table,        list.tableRows, list.rowCount,
             list.values.get(), list.states.get(), list.itemCodes};
    return shown;
}

void MarkRowStored(std::size_t row, bool stored) {
    // Row numbers beyond the area are ignored here, and IsRowStored answers false for them.
    if (row < PropertyListArea::kRows) List().stored[row] = stored;
}

bool IsRowStored(std::size_t row) {
    return row < PropertyListArea::kRows && List().stored[row];
}

// Copies the text but does not write it to the long-text buffer. Without a row, the held text
// becomes empty.
void HoldLongText(std::optional<std::size_t> row, std::string_view text, std::size_t edited) {
    PropertyList& list = List();
    list.longTextRow = row;
    list.heldText = row ? text : std::string_view();
    list.editedLength = std::min(edited, PropertyListArea::kLongTextRoom);
}

// With "ab  cd" before, 4 bytes edited and "xyz" entered, the rest is "cd", the old beginning
// ended in 2 blanks, and the result is "xyz  cd". Trimming the buffer loses those blanks, so they
// are counted in the old text. A beginning of blanks only counts in full.
std::string JoinedLongText(std::string_view edited, std::string_view before, std::size_t editedLength) {
    const std::string_view rest = before.substr(std::min(editedLength, before.size()));
    const std::string_view beginning = before.substr(0, before.size() - rest.size());
    const std::size_t lastLetter = beginning.find_last_not_of(' ');
    const std::size_t blanks =
        lastLetter == std::string_view::npos ? beginning.size() : beginning.size() - lastLetter - 1;
    return std::string(common::Trimmed(edited.substr(0, editedLength))) + std::string(blanks, ' ') +
           std::string(rest);
}

std::optional<std::size_t> LongTextRow() {
    return List().longTextRow;
}

// The view is into the value area or the joined text, so copy it if it must outlast the next
// RowText call, a new build or FreePropertyList. Before the first list, or for a row out of range,
// it is empty.
std::string_view RowText(std::size_t row) {
    PropertyList& list = List();
    if (!list.values || row >= PropertyListArea::kRows) return {};
    if (list.longTextRow == row) {
        const std::string_view text(list.values->longText.data(), list.values->longText.size());
        // When the held text fits the edited part, nothing follows it and the buffer alone is the
        // text; otherwise the unedited rest must be joined on.
        if (list.heldText.size() <= list.editedLength)
            return common::Trimmed(text.substr(0, list.editedLength));
        list.wholeText = JoinedLongText(text, list.heldText, list.editedLength);
        return list.wholeText;
    }
    const auto& cell = list.values->rows[row].value;
    return common::Trimmed(std::string_view(cell.data(), cell.size()));
}

void FreePropertyList() {
    // Assigning a fresh state releases both areas and empties their pointers, so the next build
    // creates and registers new ones.
    List() = {};
}

}  // namespace editor
