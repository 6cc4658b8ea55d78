#include "editor/objects/object_commands.h"

#include "editor/calls/runtime_calls.h"
#include "editor/clipboard/clipboard_file.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
#include "editor/surface/design_surface.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

namespace event = runtime::event;

/// The insert commands of the menu stand for the tools of these codes.
constexpr std::int16_t kInsertMenuToTool = 460;

enum Command : std::int16_t {
    kInsertFirst = static_cast<std::int16_t>(MenuCommand::InsertFirst),
    kInsertLast = static_cast<std::int16_t>(MenuCommand::InsertLast),
    kDeleteCurrent = static_cast<std::int16_t>(MenuCommand::DeleteCurrent),
    kDeleteNothing = 54,
    kInsertGroup = kInsertGroupCommand,
    kInsertRepeatGroup = kInsertRepeatGroupCommand,
    kDeleteGroup = static_cast<std::int16_t>(MenuCommand::DeleteGroup),
    kDeleteRepeatGroup = static_cast<std::int16_t>(MenuCommand::DeleteRepeatGroup),
    kCut = static_cast<std::int16_t>(MenuCommand::Cut),
    kCopy = static_cast<std::int16_t>(MenuCommand::Copy),
    kPaste = static_cast<std::int16_t>(MenuCommand::Paste),
    kDelete = static_cast<std::int16_t>(MenuCommand::DeleteSelection),
    kUndo = static_cast<std::int16_t>(MenuCommand::Undo),
    kAlign = static_cast<std::int16_t>(MenuCommand::Align),
};

constexpr runtime::KeyCode kDeleteTool = 521;

bool IsInsertTool(runtime::KeyCode tool) {
    return (tool >= static_cast<runtime::KeyCode>(InsertKind::Static) &&
            tool <= static_cast<runtime::KeyCode>(InsertKind::HorizontalScrollBar)) ||
           tool == static_cast<runtime::KeyCode>(InsertKind::Group) ||
           tool == static_cast<runtime::KeyCode>(InsertKind::RepeatGroup);
}

/// The design cursor goes to the cell, and the surface takes over with the object there.
void MoveCursorTo(std::int16_t row, std::int16_t column) {
    EditorState& editor = Editor();
    editor.cursorRow = row;
    editor.cursorColumn = column;
    ActivateWorkWindow();
    FollowDesignCursor();
}

/// Only a command that changes the panel keeps the undo snapshot: one that inserts, deletes or pastes
/// nothing leaves the one held for the last change.
void Insert(InsertKind kind, std::int16_t row, std::int16_t column) {
    if (kind == InsertKind::RepeatGroup && RefuseRepeatInToolbar()) return;
    TakeProvisionalSnapshot();
    if (!InsertObject(kind, row, column)) {
        WithdrawProvisionalSnapshot();
        MoveCursorTo(0, 0);
        return;
    }
    MoveCursorTo(row, column);
    // A group is sized as soon as it is made: its frame is shown for that.
    if (kind == InsertKind::Group || kind == InsertKind::RepeatGroup) ShowCurrentObjectFrame();
}

/// A static, a field, a group or a repeat group: neither the panel nor nothing.
bool IsObjectInPanel(const ObjectRef& object) {
    return object.code > 0 || object.code == kStaticObject || object.code == kGroupObject ||
           object.code == kRepeatGroupObject;
}

void DeleteAt(const ObjectRef& object, std::optional<PickedCell> cell) {
    if (!cell) {
        MoveCursorTo(0, 0);
        return;
    }
    if (!DeleteKeepsGroupsWhole(object)) {
        MoveCursorTo(cell->row, cell->column);
        return;
    }
    if (IsObjectInPanel(object)) TakeUndoSnapshot();
    DeleteObject(object);
    MakeObjectCurrent({.code = kPanelObject});
    MoveCursorTo(cell->row, cell->column);
    AfterObjectChanged();
}

/// The group or repeat group at the design cursor, or the panel.
ObjectRef GroupAtCursor(ObjectCode kind) {
    const EditorState& editor = Editor();
    return EnclosingGroup(kind, editor.cursorRow, editor.cursorColumn);
}

/// Cut, copy, delete and align use the selection and leave none. Only what changes the panel takes the undo
/// snapshot: a copy, a selection that holds no object or a cancelled align keeps the one held for the last
/// change.
void EditSelection(std::int16_t command) {
    const Selection selection = SurfaceSelection();
    switch (command) {
        case kCut:
            // Nothing is deleted unless all of it was written, and nothing is written that the delete
            // would refuse.
            if (!selection.isEmpty() && SelectionLeavesGroupsWhole(DeleteMode::Plain, selection) &&
                CopySelection(ClipboardLayout::Plain, selection) && ObjectsCopied() > 0) {
                TakeUndoSnapshot();
                DeleteSelection(DeleteMode::Plain, selection);
            }
            break;
        case kCopy: static_cast<void>(CopySelection(ClipboardLayout::Plain, selection)); break;
        case kDelete:
            if (!HoldsObjects(selection) || !SelectionLeavesGroupsWhole(DeleteMode::Plain, selection)) break;
            TakeUndoSnapshot();
            DeleteSelection(DeleteMode::Plain, selection);
            break;
        case kAlign: AlignSelection(selection); break;
        default: return;
    }
    ClearSurfaceSelection();
    ActivateWorkWindow();
    AfterObjectChanged();
}

}  // namespace

std::optional<PickedCell> PickPosition() {
    EditorState& editor = Editor();
    ActivateWorkWindow();
    EventBlock pick;
    pick.control.panelName = editor.editedPanel;
    pick.record.cursorMode = {runtime::CursorMode::StartAtCell};
    pick.record.cursorRow = editor.cursorRow;
    pick.record.cursorColumn = editor.cursorColumn;
    pick.control.switchReporting = runtime::SwitchReporting::On;
    pick.control.mouseReporting = runtime::MouseReporting::On;
    pick.control.wait = runtime::WaitMode::EveryKeyReturns;
    pick.control.capture = runtime::CaptureRequest::ReportOutside;
    AdjustCaptureLetter(pick);
    runtime::ShortBlock cross{.returnCode = 1};
    Issue(FunctionCode::SetMousePointer, cross);
    Issue(FunctionCode::GetInput, pick);
    if (pick.record.key == event::kWindowSwitched) {
        // A click in another window, such as the one that the first click only brought to the front, or the
        // other one of the panel and its toolbar, where the object is then put.
        if (HasToolbar() && pick.control.panelName == ToolbarPanelName())
            static_cast<void>(SwitchEditedPanel(EditedKind::Toolbar, false));
        if (pick.control.panelName == editor.designedPanel)
            static_cast<void>(SwitchEditedPanel(EditedKind::Designed, false));
        ActivateWorkWindow();
        pick.control.panelName = editor.editedPanel;
        pick.control.capture = runtime::CaptureRequest::ReportOutside;
        AdjustCaptureLetter(pick);
        Issue(FunctionCode::GetInput, pick);
    }
    runtime::ShortBlock arrow{.returnCode = 0};
    Issue(FunctionCode::SetMousePointer, arrow);
    if (pick.record.key != event::kMouseClick) return std::nullopt;
    return PickedCell{pick.record.cursorRow, pick.record.cursorColumn};
}

bool RefuseRepeatInToolbar() {
    const EditorState& editor = Editor();
    if (editor.editedPanel == editor.designedPanel) return false;
    EditorMessageBox("Repeat groups not allowed in toolbar", "Error", {.icon = BoxIcon::Stop});
    return true;
}

bool RunObjectCommand(std::int16_t menuId) {
    const EditorState& editor = Editor();
    const PickedCell cursor{editor.cursorRow, editor.cursorColumn};
    if (menuId >= kInsertFirst && menuId <= kInsertLast) {
        Insert(static_cast<InsertKind>(menuId + kInsertMenuToTool), cursor.row, cursor.column);
        return true;
    }
    switch (menuId) {
        case kInsertGroup: Insert(InsertKind::Group, cursor.row, cursor.column); return true;
        case kInsertRepeatGroup: Insert(InsertKind::RepeatGroup, cursor.row, cursor.column); return true;
        case kDeleteCurrent: DeleteAt(CurrentObject(), cursor); return true;
        case kDeleteNothing: DeleteAt({}, std::nullopt); return true;
        case kDeleteGroup: DeleteAt(GroupAtCursor(kGroupObject), cursor); return true;
        case kDeleteRepeatGroup: DeleteAt(GroupAtCursor(kRepeatGroupObject), cursor); return true;
        case kCut:
        case kCopy:
        case kDelete:
        case kAlign: EditSelection(menuId); return true;
        case kPaste:
            TakeProvisionalSnapshot();
            if (PasteClipboard(cursor.column, cursor.row, {}) == 0) WithdrawProvisionalSnapshot();
            ActivateWorkWindow();
            return true;
        case kUndo:
            UndoLastChange();
            ActivateWorkWindow();
            ForgetCurrentObject();
            FollowDesignCursor();
            return true;
        default: return false;
    }
}

bool RunObjectTool(runtime::KeyCode tool) {
    if (!IsInsertTool(tool) && tool != kDeleteTool) return false;
    // The user is not asked for a cell where the object cannot go, and goes on with the toolbar.
    if (tool == static_cast<runtime::KeyCode>(InsertKind::RepeatGroup) && RefuseRepeatInToolbar()) {
        ActivateWorkWindow();
        return true;
    }
    const std::optional<PickedCell> cell = PickPosition();
    if (tool == kDeleteTool) {
        DeleteAt(cell ? HitTestObject(cell->row, cell->column) : ObjectRef{}, cell);
        return true;
    }
    if (!cell) {
        MoveCursorTo(0, 0);
        return true;
    }
    Insert(static_cast<InsertKind>(tool), cell->row, cell->column);
    return true;
}

}  // namespace editor
