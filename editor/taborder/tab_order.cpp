#include "editor/taborder/tab_order.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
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

#pragma pack(push, 1)
/// A group with room for the ids of its members, which are its first text; its title is the second.
struct TabGroupBlock {
    static constexpr std::uint16_t kMemberRoom = 64;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[6]{sizeof lengths, sizeof layout, sizeof attributes, kMemberRoom, 0, 0};
    runtime::GroupLayout layout{};
    runtime::GroupAttributes attributes{};
    std::array<std::uint8_t, kMemberRoom> members{};

    explicit TabGroupBlock(std::int16_t id) { layout.id = id; }
};
#pragma pack(pop)

struct Cell {
    std::int16_t row;
    std::int16_t column;
};

/// What picking has come to: the last tab number given and the last field that took one.
struct Picking {
    int counter = 0;
    runtime::FieldId lastPicked = 0;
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

/// The members of a group or repeat group, in member order, from the ids in its block.
template <typename Block>
std::vector<runtime::FieldId> MembersOf(const Block& block, std::size_t count) {
    std::vector<runtime::FieldId> members;
    for (std::size_t each = 0; each < count && (each + 1) * sizeof(runtime::FieldId) <= block.members.size();
         ++each) {
        const auto id = common::Load<runtime::FieldId>(common::ConstBytes(block.members),
                                                       each * sizeof(runtime::FieldId));
        if (id != 0) members.push_back(id);
    }
    return members;
}

/// Numbers the field, when it takes input and has not been numbered in this run.
bool Number(FieldBlock& field, Picking& picking) {
    if (TakesNoInput(field) || field.layout.head.tabNumber <= picking.counter) return false;
    field.layout.head.tabNumber = static_cast<std::int16_t>(picking.counter + 1);
    SelectWorkWindow();
    Issue(FunctionCode::SetFieldDef, field);
    picking.counter = field.layout.head.tabNumber;
    picking.lastPicked = field.layout.head.id;
    return true;
}

void NumberRepeatGroup(std::int16_t id, Picking& picking) {
    RepeatGroupBlock group(id);
    SelectWorkWindow();
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    std::vector<FieldBlock> inputs;
    for (const runtime::FieldId member : MembersOf(group, group.lengths[4] / sizeof(runtime::FieldId))) {
        if (std::optional<FieldBlock> field = LoadField(member); field && !TakesNoInput(*field))
            inputs.push_back(*field);
    }
    if (inputs.empty() || inputs.front().layout.head.tabNumber <= picking.counter) return;
    Issue(FunctionCode::DeleteRepeatGroup, group);
    Number(inputs.front(), picking);
    Issue(FunctionCode::SetRepeatGroupDef, group);
    picking.lastPicked = inputs.back().layout.head.id;
    picking.counter += group.layout.visibleRows * static_cast<int>(inputs.size()) - 1;
}

void NumberGroup(std::int16_t id, Picking& picking) {
    TabGroupBlock group(id);
    SelectWorkWindow();
    if (Call(FunctionCode::GetGroupDef, group) != Result::Ok) return;
    const std::vector<runtime::FieldId> members =
        MembersOf(group, static_cast<std::size_t>(group.layout.memberCount));
    std::vector<FieldBlock> inputs;
    for (const runtime::FieldId member : members) {
        if (std::optional<FieldBlock> field = LoadField(member); field && !TakesNoInput(*field))
            inputs.push_back(*field);
    }
    if (inputs.empty() || inputs.front().layout.head.tabNumber <= picking.counter) return;
    Issue(FunctionCode::DeleteGroup, group);
    if (picking.lastPicked != 0) {
        if (const std::optional<FieldBlock> last = LoadField(picking.lastPicked))
            picking.counter = last->layout.head.tabNumber;
    }
    FieldBlock first = inputs.front();
    Number(first, picking);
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

}  // namespace

void PickTabOrder() {
    EditorState& editor = Editor();
    const std::int16_t before = editor.currentObject;
    // Chosen from the menu, the main window has the focus: the picking is done on the surface.
    ActivateWorkWindow();
    editor.events.record.cursorRow = editor.cursorRow;
    editor.events.record.cursorColumn = editor.cursorColumn;
    Picking picking;
    bool firstWait = true;
    for (;;) {
        const std::optional<Cell> cell = PickCell(firstWait);
        const runtime::FieldId picked = cell ? FieldAtCell(*cell) : 0;
        if (picked == 0) {
            editor.cursorRow = cell ? cell->row : 0;
            editor.cursorColumn = cell ? cell->column : 0;
            editor.events.control.panelName = editor.editedPanel;
            editor.currentObject = before;
            return;
        }
        std::optional<FieldBlock> field = LoadField(picked);
        if (!field) continue;
        TakeUndoSnapshot();
        if (field->layout.repeatId != 0) {
            NumberRepeatGroup(field->layout.repeatId, picking);
        } else if (field->layout.groupId != 0) {
            NumberGroup(field->layout.groupId, picking);
        } else {
            Number(*field, picking);
        }
        editor.modified = true;
    }
}

}  // namespace editor
