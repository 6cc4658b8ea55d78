// Applying a property row: its value is stored into the current object's block, what depends on it is
// brought into line, and the object is handed back to the runtime.
#include <algorithm>
#include <functional>
#include <string>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/objects/cell_window.h"
#include "editor/objects/panel_objects.h"
#include "editor/objecttext/field_format.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "editor/properties/row_fitting.h"
#include "editor/properties/row_store.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/object_tree.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/seams/display/drawing.h"

namespace editor {
namespace {

using runtime::ControlType;

constexpr std::size_t kCellWidth = 30;
constexpr char kHorizontalLine = '\xc4';
constexpr char kTextMark = 'T';

ObjectParts PartsOfBlock(ObjectBlock& block) {
    return {block.numbers(), block.letters(), [&block](std::size_t index) { return block.text(index); },
            [&block](std::size_t index, std::string_view value) { return block.setText(index, value); }};
}

void Store(FunctionCode code, ObjectBlock& block) {
    static_cast<void>(runtime::CallFunctionQuiet(code, block.data()));
}

/// What became of a row's value.
enum class RowOutcome { Stored, DoesNotFit, KeyTaken };

RowOutcome StoredOrNot(bool stored) {
    return stored ? RowOutcome::Stored : RowOutcome::DoesNotFit;
}

void RefuseValue() {
    EditorMessageBox("The value does not fit the object", "Properties", {.icon = BoxIcon::Exclamation});
}

void RefuseTakenKey() {
    EditorMessageBox("Another static has that id or begins in that cell", "Properties",
                     {.icon = BoxIcon::Exclamation});
}

/// Whether a static other than the one keyed `before` has the id or the first cell that it has now. The
/// runtime finds a static by its id, or by that cell when it has none, and the editor by the cell: storing
/// it would replace the other one.
bool KeyTakenByAnother(const runtime::StaticLayout& before, const runtime::StaticLayout& after) {
    const auto sameCell = [](const runtime::StaticLayout& one, const runtime::StaticLayout& other) {
        return one.row == other.row && one.column == other.column;
    };
    if (after.id == before.id && sameCell(after, before)) return false;
    SelectWorkWindow();
    for (const runtime::StaticItem each : runtime::StaticsOf(runtime::CurrentPanel())) {
        const runtime::StaticLayout& other = each.layout();
        if (other.id == before.id && sameCell(other, before)) continue;
        if ((after.id != 0 && other.id == after.id) || sameCell(other, after)) return true;
    }
    return false;
}

bool Is(const PropertyDescriptor& row, std::string_view label) {
    return std::string_view(row.label) == label;
}

/// Whether a change of the panel's header from `before` to `after` touches a row that rescales it.
bool ChangesCells(const PanelBlock& before, const PanelBlock& after) {
    for (const PropertyDescriptor& row : PanelProperties()) {
        if (!row.flags.has(PropertyFlag::CellGeometry) || row.isText() || row.isHeading()) continue;
        const bool isNumber = row.isNumber();
        const common::ConstBytes was =
            isNumber ? common::BytesOf(before.geometry) : common::BytesOf(before.properties);
        const common::ConstBytes is =
            isNumber ? common::BytesOf(after.geometry) : common::BytesOf(after.properties);
        const auto place = static_cast<std::size_t>(row.place);
        const std::size_t width = isNumber ? sizeof(std::int16_t) : static_cast<std::size_t>(row.width);
        if (place + width > was.size()) continue;
        if (!std::ranges::equal(was.subspan(place, width), is.subspan(place, width))) return true;
    }
    return false;
}

/// The panel, with its own header values as changed, is kept with them and handed to the runtime with the
/// working ones. The snapshot is taken of the panel as it was.
void StoreChangedPanel(PanelBlock& panel, bool cellsChanged, bool menuChanged) {
    // One undo takes the change back, with a toolbar that it brings or takes away.
    const UndoStep oneStep;
    SelectWorkWindow();
    TakeUndoSnapshot();
    if (cellsChanged) {
        ApplyCellGeometry(panel);
    } else {
        if (menuChanged) {
            const bool none = static_cast<unsigned char>(panel.properties.menuName.whole().front()) <= ' ';
            panel.geometry.menuRows = none ? 0 : -1;
            // The menu saved with the panel is the one that it names now.
            ChangePanelMenu(panel.properties.menuName);
        }
        // So is the toolbar shown above it, as the toolbar picker makes it. The toolbar's own panel
        // names none.
        const Name toolbar = panel.properties.toolbar;
        const bool namesToolbar = static_cast<unsigned char>(toolbar.whole().front()) > ' ';
        if (!IsToolbarEdited() &&
            (namesToolbar ? !HasToolbar() || toolbar != ToolbarPanelName() : HasToolbar()))
            ChangeToolbar(namesToolbar ? toolbar : Name(""));
        KeepPanelHeaderValues(panel);
    }
    ApplyWorkPanelHeader(panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
    Editor().panel = panel;
    if (cellsChanged) FitWorkWindowToCells(panel);
}

/// The panel's rows are stored with its own header values, and kept as those.
bool ApplyPanelRow(const PropertyDescriptor& row, const RowValue& value) {
    PanelBlock panel = Editor().panel;
    ApplyDesignedPanelHeader(panel);
    const ObjectParts parts{
        common::BytesOf(panel.geometry), common::BytesOf(panel.properties),
        [&panel](std::size_t index) { return panel.text(static_cast<runtime::PanelText>(index)); },
        [&panel](std::size_t index, std::string_view text) {
            return index < runtime::kPanelTextCount &&
                   panel.setText(static_cast<runtime::PanelText>(index), text);
        }};
    if (!StoreRowValue(row, value, parts)) return false;
    if (Is(row, "Title")) panel.geometry.titleRows = panel.text(runtime::PanelText::Title).empty() ? 0 : -1;
    StoreChangedPanel(panel, row.flags.has(PropertyFlag::CellGeometry), Is(row, "Menu"));
    if (Is(row, "Description"))
        UpdateTreeItem(false, panel.text(runtime::PanelText::Description), 1, TreeChild::Description);
    return true;
}

/// A static is found by where it begins: the old place takes it out, the new one puts it in. An id or a
/// place that another static has is refused, and the static stays as it was.
RowOutcome ApplyStaticRow(const PropertyDescriptor& row, const RowValue& value) {
    ObjectBlock& block = CurrentObjectBlocks().statics;
    const ObjectBlock was = block;
    const runtime::StaticLayout before = block.numbersAs<runtime::StaticLayout>();
    const runtime::StaticType typeBefore = block.lettersAs<runtime::StaticAttributes>().type;
    if (!StoreRowValue(row, value, PartsOfBlock(block))) return RowOutcome::DoesNotFit;
    auto& attributes = block.lettersAs<runtime::StaticAttributes>();
    auto& layout = block.numbersAs<runtime::StaticLayout>();
    if (KeyTakenByAnother(before, layout)) {
        block = was;
        return RowOutcome::KeyTaken;
    }
    const bool isLine = attributes.type == runtime::StaticType::Line;
    if (Is(row, "Type") && isLine != (typeBefore == runtime::StaticType::Line)) {
        std::string text(block.text(0));
        if (text.empty()) text.resize(1);
        text.front() = isLine ? kHorizontalLine : kTextMark;
        if (!block.setText(0, text)) return RowOutcome::DoesNotFit;
    }
    const bool widens = (Is(row, "Text") && !isLine) || Is(row, "Font id");
    if (widens && attributes.type != runtime::StaticType::MultiLineText) {
        const int width = runtime::display::TextWidthInTenths(block.text(0), layout.fontId);
        if (layout.width < width) layout.width = static_cast<std::int16_t>(width);
    }
    SelectWorkWindow();
    TakeUndoSnapshot();
    const runtime::StaticLayout after = layout;
    layout = before;
    Store(FunctionCode::DeleteStatic, block);
    layout = after;
    Store(FunctionCode::SetStaticDef, block);
    MakeObjectCurrent({.code = kStaticObject, .staticRow = after.row, .staticColumn = after.column});
    return RowOutcome::Stored;
}

/// What a field's row brings with it: the lengths of its picture, the size of its control or caption,
/// the key of its button. False when that does not fit the field.
bool FitField(const PropertyDescriptor& row, ObjectBlock& block, ControlType controlBefore) {
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    const bool isButton =
        field.controlType == ControlType::PushButton || field.controlType == ControlType::Image;
    if (Is(row, "Help key") && isButton && !AddPanelControlKey(FieldLayoutOf(block).helpKey)) return false;
    const bool isEntry = field.controlType == ControlType::Drawn || field.controlType == ControlType::Edit;
    if (Is(row, "Format") || (Is(row, "Usage option") && isEntry)) {
        if (!FitFieldToFormat(block)) return false;
    }
    if (Is(row, "Control type")) FitFieldToControlType(block, controlBefore);
    if (Is(row, "Caption")) FitButtonCaption(block);
    if (Is(row, "Value")) return FitPushButtonCaption(block);
    return true;
}

bool ApplyFieldRow(const PropertyDescriptor& row, const RowValue& value) {
    ObjectBlock& block = CurrentObjectBlocks().field;
    // A fit that fails puts the field back as it was, which may already have been handed over.
    const ObjectBlock before = block;
    bool fits = StoreRowValue(row, value, PartsOfBlock(block));
    SelectWorkWindow();
    // Whether the field takes what follows from the row is known only once it has been fitted, which
    // hands it over: a field put back as it was keeps no undo step.
    if (fits) TakeProvisionalSnapshot();
    if (fits && !FitField(row, block, FieldAttributesOf(before).controlType)) {
        block = before;
        fits = false;
        WithdrawProvisionalSnapshot();
    }
    SelectWorkWindow();
    Store(FunctionCode::DeleteField, block);
    Store(FunctionCode::SetFieldDef, block);
    Store(FunctionCode::DisplayField, block);
    return fits;
}

bool ApplyGroupRow(const PropertyDescriptor& row, const RowValue& value, std::int16_t code) {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    ObjectBlock& block = code == kGroupObject ? blocks.group : blocks.repeat;
    // Stored again, a group that the block holds only in part would lose the rest of its texts.
    if (!block.holdsAllTexts()) return false;
    if (!StoreRowValue(row, value, PartsOfBlock(block))) return false;
    SelectWorkWindow();
    TakeUndoSnapshot();
    if (code == kGroupObject) {
        Store(FunctionCode::DeleteGroup, block);
        Store(FunctionCode::SetGroupDef, block);
        // Its members are those whose first cell lies in its rectangle, which may have moved.
        RefreshGroupMembers(block.numbersAs<runtime::GroupLayout>().id);
    } else {
        Store(FunctionCode::DeleteRepeatGroup, block);
        Store(FunctionCode::SetRepeatGroupDef, block);
    }
    return true;
}

/// The current object's code as the list addresses it: the panel when no object is chosen.
std::int16_t ListedObject() {
    const std::int16_t code = Editor().currentObject;
    const bool isObject =
        code > 0 || code == kStaticObject || code == kGroupObject || code == kRepeatGroupObject;
    return isObject ? code : std::int16_t{kPanelObject};
}

/// A key-code row shows the key that it took.
void ShowTakenKey(PropertyListArea::RowValues& shown, runtime::KeyCode key) {
    common::CopyPadded(shown.value, std::to_string(key));
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    Issue(FunctionCode::DisplayWindow);
}

}  // namespace

void ApplyPropertyRow(std::size_t row, const RowInput& input) {
    const PropertyRowsShown& shown = ShownProperties();
    if (shown.values == nullptr || row >= shown.tableRows || row >= shown.table.size()) return;
    const PropertyDescriptor& descriptor = shown.table[row];
    if (descriptor.isHeading() || descriptor.flags.has(PropertyFlag::ReadOnly)) return;
    const std::int16_t code = ListedObject();
    if (code != shown.objectCode) return;

    PropertyListArea::RowValues& cell = shown.values->rows[row];
    const RowValue value{.text = RowText(row),
                         .key = input.key,
                         .byteLength = input.byteLength,
                         .bytes = std::string_view(cell.value.data(), cell.value.size()),
                         // A picker that stored the text itself leaves nothing for the cell to add.
                         .textStored = IsRowStored(row)};
    if (descriptor.presentation == Presentation::Key && input.key > 0) ShowTakenKey(cell, input.key);
    // An edit at length shows its beginning in the cell.
    if (LongTextRow() == row) common::CopyPadded(cell.value, value.text.substr(0, kCellWidth));

    // An object whose texts its block could not take whole would be handed back cut: it stays as stored.
    const bool isWhole = code == kPanelObject || CurrentObjectIsWhole();
    RowOutcome outcome = RowOutcome::DoesNotFit;
    switch (isWhole ? code : std::int16_t{kNoObject}) {
        case kNoObject: break;
        case kPanelObject: outcome = StoredOrNot(ApplyPanelRow(descriptor, value)); break;
        case kStaticObject: outcome = ApplyStaticRow(descriptor, value); break;
        case kGroupObject:
        case kRepeatGroupObject: outcome = StoredOrNot(ApplyGroupRow(descriptor, value, code)); break;
        default: outcome = StoredOrNot(ApplyFieldRow(descriptor, value)); break;
    }
    if (outcome == RowOutcome::DoesNotFit) RefuseValue();
    if (outcome == RowOutcome::KeyTaken) RefuseTakenKey();
    // An object that stayed as it was is listed from the runtime's copy again, as is one handed back; a
    // static handed back was made current at its new place.
    const bool isReplacedStatic = code == kStaticObject && outcome == RowOutcome::Stored;
    if (code != kPanelObject && !isReplacedStatic) {
        SelectWorkWindow();
        static_cast<void>(LoadCurrentObject());
    }
    AfterObjectChanged();
}

void ChangeDesignedPanelHeader(const std::function<void(PanelBlock&)>& change) {
    FetchPanelDefinition();
    PanelBlock panel = Editor().panel;
    ApplyDesignedPanelHeader(panel);
    const PanelBlock before = panel;
    change(panel);
    StoreChangedPanel(
        panel, ChangesCells(before, panel),
        !std::ranges::equal(before.properties.menuName.whole(), panel.properties.menuName.whole()));
    if (!LoadCurrentObject()) ForgetCurrentObject();
    AfterObjectChanged();
}

}  // namespace editor
