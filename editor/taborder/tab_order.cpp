#include "editor/taborder/tab_order.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/object_blocks.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/panel_objects.h"
#include "editor/properties/current_object.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/panel.h"
#include "runtime/core/records/record_chain.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr runtime::KeyCode kLeft = 331, kRight = 333, kUp = 328, kDown = 336;
constexpr std::int16_t kPickPointer = 1, kNormalPointer = 0;
constexpr std::string_view kTabOrderTitle = "Tab order";

struct Cell {
    std::int16_t row;
    std::int16_t column;
};

/// What picking has come to: the last tab number given and the last field that took one.
struct Picking {
    int counter = 0;
    runtime::FieldId lastPicked = 0;
    /// Whether a number was given in this run, after the one undo snapshot of the run was taken.
    bool changed = false;

    /// Call before the panel is changed.
    void aboutToChange() {
        if (!std::exchange(changed, true)) TakeUndoSnapshot();
    }
};

bool TakesNoInput(const FieldBlock& field) {
    return field.attributes.protection == runtime::Protection::DisplayOnly;
}

/// The field at the cell, as the design surface finds it; 0 for any other object or none.
runtime::FieldId FieldAtCell(Cell cell) {
    SelectWorkWindow();
    const ObjectRef object = HitTestObject(cell.row, cell.column);
    return object.code > 0 ? object.code : runtime::FieldId{0};
}

std::optional<FieldBlock> LoadField(runtime::FieldId id) {
    FieldBlock field(id);
    SelectWorkWindow();
    if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) return std::nullopt;
    return field;
}

/// The member ids that a group's or repeat group's block begins with, in member order.
std::vector<runtime::FieldId> MembersOf(std::span<const char> ids, std::int16_t count) {
    std::vector<runtime::FieldId> members;
    for (std::size_t each = 0;
         each < common::AsLength(count) && (each + 1) * sizeof(runtime::FieldId) <= ids.size(); ++each) {
        runtime::FieldId id = 0;
        std::memcpy(&id, ids.data() + each * sizeof id, sizeof id);
        if (id != 0) members.push_back(id);
    }
    return members;
}

/// The members that take input, fetched.
std::vector<FieldBlock> InputMembers(const std::vector<runtime::FieldId>& members) {
    std::vector<FieldBlock> inputs;
    for (const runtime::FieldId member : members) {
        if (std::optional<FieldBlock> field = LoadField(member); field && !TakesNoInput(*field))
            inputs.push_back(*field);
    }
    return inputs;
}

bool TakesNumber(const FieldBlock& field, const Picking& picking) {
    return !TakesNoInput(field) && field.layout.head.tabNumber > picking.counter;
}

/// Numbers the field, when it takes input and has not been numbered in this run.
bool Number(FieldBlock& field, Picking& picking) {
    if (!TakesNumber(field, picking)) return false;
    picking.aboutToChange();
    field.layout.head.tabNumber = static_cast<std::int16_t>(picking.counter + 1);
    SelectWorkWindow();
    Issue(FunctionCode::SetFieldDef, field);
    picking.counter = field.layout.head.tabNumber;
    picking.lastPicked = field.layout.head.id;
    return true;
}

// The whole block of a group or repeat group is taken out and stored again, so that its title, its
// initial values or its file name go back with it.
void NumberRepeatGroup(std::int16_t id, Picking& picking) {
    RepeatWorkBlock group;
    if (!FetchRepeatGroup(id, group)) return;
    const std::size_t idLength =
        std::min<std::size_t>(group.textLengths()[runtime::kMemberListText], group.kTextRoom);
    const std::vector<FieldBlock> inputs =
        InputMembers(MembersOf(std::span(group.texts).first(idLength), group.layout.memberCount));
    if (inputs.empty() || !TakesNumber(inputs.front(), picking)) return;
    // Stored again from a block that holds it only in part, the repeat group would lose the rest of its
    // member ids and first values: it keeps its numbers, and the picking goes on.
    if (!HoldsWholeRepeat(group, kTabOrderTitle)) {
        ActivateWorkWindow();
        return;
    }
    picking.aboutToChange();
    SelectWorkWindow();
    Issue(FunctionCode::DeleteRepeatGroup, group);
    FieldBlock first = inputs.front();
    Number(first, picking);
    Issue(FunctionCode::SetRepeatGroupDef, group);
    picking.lastPicked = inputs.back().layout.head.id;
    picking.counter += group.layout.visibleRows * static_cast<int>(inputs.size()) - 1;
}

void NumberGroup(std::int16_t id, Picking& picking) {
    GroupWorkBlock group;
    if (!FetchGroup(id, group)) return;
    const std::string_view ids = group.text(0);
    const std::vector<FieldBlock> inputs = InputMembers(MembersOf(ids, group.layout.memberCount));
    if (inputs.empty() || !TakesNumber(inputs.front(), picking)) return;
    // Stored again from a block that holds it only in part, the group would lose the rest of its texts:
    // it keeps its numbers, and the picking goes on.
    if (!HoldsWholeGroup(group, kTabOrderTitle)) {
        ActivateWorkWindow();
        return;
    }
    picking.aboutToChange();
    SelectWorkWindow();
    Issue(FunctionCode::DeleteGroup, group);
    if (picking.lastPicked != 0) {
        if (const std::optional<FieldBlock> last = LoadField(picking.lastPicked))
            picking.counter = last->layout.head.tabNumber;
    }
    FieldBlock first = inputs.front();
    Number(first, picking);
    SelectWorkWindow();
    Issue(FunctionCode::SetGroupDef, group);
    for (std::size_t each = 1; each < inputs.size(); ++each) {
        if (const std::optional<FieldBlock> later = LoadField(inputs[each].layout.head.id)) {
            picking.counter = later->layout.head.tabNumber;
            picking.lastPicked = later->layout.head.id;
        }
    }
}

void SetPointer(std::int16_t shape) {
    runtime::ShortBlock pointer{.returnCode = shape};
    Issue(FunctionCode::SetMousePointer, pointer);
}

/// The cell that the user picks with a click or Space; nothing when they stop.
std::optional<Cell> PickCell(bool& firstWait) {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    for (;;) {
        events.control.panelName = editor.editedPanel;
        events.record.cursorMode = {runtime::CursorMode::StartAtCell};
        events.control.switchReporting = runtime::SwitchReporting::On;
        events.control.returnOnResize = 'n';
        events.control.mouseReporting = runtime::MouseReporting::On;
        // With the mouse held for the panel, a click reports the cell that it hit, not the field's own.
        events.control.capture = runtime::CaptureRequest::ReportOutside;
        AdjustCaptureLetter(events);
        events.control.wait = runtime::WaitMode::EveryKeyReturns;
        events.control.cursorShape = runtime::CursorShape::None;
        SetPointer(kPickPointer);
        SelectWorkWindow();
        Issue(FunctionCode::GetInput, events);
        SetPointer(kNormalPointer);
        const runtime::KeyCode pressed = events.record.key;
        if (pressed == kLeft || pressed == kRight || pressed == kUp || pressed == kDown) continue;
        // The switch that the menu's window left pending, or coming to the work window, is no reason to stop.
        if (pressed == event::kWindowSwitched &&
            (std::exchange(firstWait, false) || events.control.panelName == editor.editedPanel)) {
            ActivateWorkWindow();
            continue;
        }
        firstWait = false;
        if (pressed != key::kSpace && pressed != event::kMouseClick) return std::nullopt;
        return Cell{events.record.cursorRow, events.record.cursorColumn};
    }
}

/// The next cell picked, by the way the picking was started; nothing when the user stops.
std::optional<Cell> NextCell(TabOrderStart start, bool& firstWait) {
    if (start == TabOrderStart::Menu) return PickCell(firstWait);
    const std::optional<PickedCell> picked = PickPosition();
    if (!picked) return std::nullopt;
    return Cell{picked->row, picked->column};
}

/// Numbers the field picked, or the group or repeat group that it belongs to.
void NumberPicked(const FieldBlock& field, Picking& picking) {
    if (field.layout.repeatId != 0) {
        NumberRepeatGroup(field.layout.repeatId, picking);
    } else if (field.layout.groupId != 0) {
        NumberGroup(field.layout.groupId, picking);
    } else {
        FieldBlock numbered = field;
        Number(numbered, picking);
    }
}

}  // namespace

void PickTabOrder(TabOrderStart start) {
    EditorState& editor = Editor();
    const std::int16_t before = editor.currentObject;
    if (start == TabOrderStart::Menu) {
        // Chosen from the menu, the main window has the focus: the picking is done on the surface.
        ActivateWorkWindow();
        editor.events.record.cursorRow = editor.cursorRow;
        editor.events.record.cursorColumn = editor.cursorColumn;
    }
    Picking picking;
    bool firstWait = true;
    for (;;) {
        const std::optional<Cell> cell = NextCell(start, firstWait);
        const runtime::FieldId picked = cell ? FieldAtCell(*cell) : 0;
        if (picked == 0) {
            editor.cursorRow = cell ? cell->row : 0;
            editor.cursorColumn = cell ? cell->column : 0;
            editor.events.control.panelName = editor.editedPanel;
            editor.currentObject = before;
            break;
        }
        if (const std::optional<FieldBlock> field = LoadField(picked)) NumberPicked(*field, picking);
    }
    if (!picking.changed) return;
    editor.modified = true;
    // The current object's block was fetched before its number changed, and would give the old one back.
    SelectWorkWindow();
    if (LoadCurrentObject()) AfterObjectChanged();
}

}  // namespace editor
