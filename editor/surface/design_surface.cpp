#include "editor/surface/design_surface.h"

#include <algorithm>
#include <utility>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"
#include "editor/help/help.h"
#include "editor/objects/panel_objects.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar_splitter.h"
#include "editor/tree/object_tree.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/windows/window_list.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr runtime::KeyCode kF3 = 317;

Selection selection;
/// Whether the keys drive the current object's frame.
bool keyedFrame = false;

void PrepareSurfaceEvents(bool entering) {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    events.control.panelName = editor.editedPanel;
    events.record.cursorMode = {runtime::CursorMode::StartAtCell};
    events.record.cursorRow = editor.cursorRow;
    events.record.cursorColumn = editor.cursorColumn;
    events.control.switchReporting = runtime::SwitchReporting::On;
    // A resize of the main window is reported behind the switch to it, to the main window's wait, which lays
    // out the panes again.
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = editor.callerMouse;
    // The objects can be picked and dragged for as long as the surface is used, and in it alone; with the
    // mouse captured, a click reports the cell that it hit.
    events.control.capture = entering ? runtime::CaptureRequest::DragItems : runtime::CaptureRequest::Capture;
    AdjustCaptureLetter(events);
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    events.control.cursorShape = runtime::CursorShape::Underline;
}

/// F3 goes from the designed panel to its toolbar, and back. False when the panel has none.
bool SwitchToOtherPanel() {
    const PanelSwitch toToolbar = SwitchEditedPanel(EditedKind::Toolbar, true);
    if (toToolbar == PanelSwitch::NoToolbar) return false;
    if (toToolbar == PanelSwitch::AlreadyEdited)
        static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
    return true;
}

enum class DropTaken { Nothing, Pasted, PanelOpened };

/// A click that ends a drag from the object tree: an object is pasted at the cell, and a panel is opened in
/// place of this one when the user lets it go.
DropTaken FinishTreeDrop() {
    EditorState& editor = Editor();
    if (!IsTreeDragPending()) return DropTaken::Nothing;
    const TreeDrop drop = TakeTreeDrop(editor.cursorRow, editor.cursorColumn);
    if (drop.kind == TreeDrop::Kind::Object) return DropTaken::Pasted;
    if (drop.kind != TreeDrop::Kind::Panel) return DropTaken::Nothing;
    static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
    if (ConfirmExitPanel() == DialogEnd::Accepted) {
        editor.editedPanel = drop.panel;
        NewOrOpenPanel(PanelChoice::Named);
    }
    ActivateWorkWindow();
    return DropTaken::PanelOpened;
}

/// The command of the main menu that the key stands for, or 0. Every key returns from the surface's
/// waits, so the runtime leaves this to the editor.
std::int16_t MenuCommandOfKey(runtime::KeyCode key) {
    if (runtime::IsCharacterKey(key) || key <= 0) return 0;
    return runtime::FindMenuItemByKey(runtime::FindWindowRecord(names::kMainWindow), key);
}

/// A selection frame dragged to another place moves the objects that it selected by as much.
void MoveSelection(const runtime::display::DroppedFrame& dropped) {
    // Only a move that changes something takes the undo snapshot: nothing is deleted unless all of it was
    // written, and an empty selection moves nothing.
    if (SelectionLeavesGroupsWhole(DeleteMode::Plain, selection) &&
        CopySelection(ClipboardLayout::Plain, selection) && ObjectsCopied() > 0) {
        TakeUndoSnapshot();
        DeleteSelection(DeleteMode::Plain, selection);
        PasteClipboard(dropped.column, dropped.row, selection);
    }
    ResetClipboardFile();
}

void TakeDroppedFrame(const runtime::display::DroppedFrame& dropped) {
    EditorState& editor = Editor();
    keyedFrame = false;
    if (dropped.item != 0) {
        // A frame dropped where it was changes nothing, and keeps the undo level for the last change.
        TakeProvisionalSnapshot();
        if (ApplyDroppedFrame(dropped))
            AfterObjectChanged();
        else
            WithdrawProvisionalSnapshot();
        return;
    }
    if (dropped.hit == runtime::display::DroppedFrame::kMovedWhole && !selection.isEmpty() &&
        (dropped.row != selection.row || dropped.column != selection.column))
        MoveSelection(dropped);
    selection = {dropped.column, dropped.row, dropped.width, dropped.height};
    // The cursor goes to the selection's last cell.
    editor.cursorRow = static_cast<std::int16_t>(selection.row + selection.height - 1);
    editor.cursorColumn = static_cast<std::int16_t>(selection.column + selection.width - 1);
}

bool IsKeyedFrameShown() {
    return keyedFrame;
}

/// After Enter the design cursor lies within the current object's area, so that the object stays the
/// current one: its last row is the one its height reaches whole, its last column the one its width reaches
/// at all.
void ClampCursorToObject() {
    EditorState& editor = Editor();
    const ObjectRef current = CurrentObject();
    if (current.code == kPanelObject || current.code == kNothingChosen) return;
    const std::optional<ObjectArea> area = AreaOf(current);
    if (!area) return;
    const int tenths = runtime::kTenths;
    const int lastRow = std::max(area->row + area->height / tenths - 1, +area->row);
    const int lastColumn = std::max(
        area->column + area->width / tenths - 1 + (area->width % tenths != 0 ? 1 : 0), +area->column);
    editor.cursorRow = static_cast<std::int16_t>(std::clamp<int>(editor.cursorRow, area->row, lastRow));
    editor.cursorColumn =
        static_cast<std::int16_t>(std::clamp<int>(editor.cursorColumn, area->column, lastColumn));
    editor.events.record.cursorRow = editor.cursorRow;
    editor.events.record.cursorColumn = editor.cursorColumn;
}

/// Enter shows the current object's frame for the keys to move, and Enter again drops it there.
bool OpenOrDropKeyedFrame() {
    if (runtime::display::DropKeyedFrame()) {
        keyedFrame = false;
        if (const std::optional<runtime::display::DroppedFrame> dropped =
                runtime::display::TakeDroppedFrame())
            TakeDroppedFrame(*dropped);
        return true;
    }
    keyedFrame = false;
    ShowCurrentObjectFrame();
    return keyedFrame;
}

/// Ctrl+Right and Ctrl+Down where no frame is shown open a selection frame at the design cursor.
bool OpenSelectionByKey(runtime::KeyCode key) {
    if (key != key::kControlRight && key != key::kControlDown) return false;
    const EditorState& editor = Editor();
    return runtime::display::OpenKeyedSelection(editor.cursorRow, editor.cursorColumn);
}

}  // namespace

const Selection& SurfaceSelection() {
    return selection;
}

void ClearSurfaceSelection() {
    selection = {};
    keyedFrame = false;
    runtime::display::HideDragFrame();
}

void ReportObjectToCaller(runtime::KeyCode key, std::int16_t menuId) {
    const EditorState& editor = Editor();
    CallerOutput output = editor.caller.output();
    output.key = key;
    output.menuId = menuId;
    output.row = editor.cursorRow;
    output.column = editor.cursorColumn;
    const ObjectRef object =
        key == kObjectChangeEvent ? CurrentObject() : HitTestObject(editor.cursorRow, editor.cursorColumn);
    output.objectCode = object.code;
    output.staticRow = object.code == kStaticObject ? object.staticRow : 0;
    output.staticColumn = object.code == kStaticObject ? object.staticColumn : 0;
    output.groupId = object.code == kGroupObject || object.code == kRepeatGroupObject ? object.groupId : 0;
    editor.caller.setOutput(output);
}

void ShowCurrentObjectFrame() {
    const ObjectRef current = CurrentObject();
    if (current.code == kPanelObject || current.code < kRepeatGroupObject || !AreaOf(current)) return;
    keyedFrame = runtime::display::ShowItemFrame({.item = current.code,
                                                  .groupId = current.groupId,
                                                  .staticRow = current.staticRow,
                                                  .staticColumn = current.staticColumn});
}

void KeepSelectionOnlyFor(const runtime::ConverseRecord& record) {
    constexpr MenuCommand kSelectionCommands[]{MenuCommand::Cut, MenuCommand::Copy,
                                               MenuCommand::DeleteSelection, MenuCommand::Align};
    const auto command = static_cast<MenuCommand>(record.eventValue);
    const bool usesIt = record.key == event::kMenuSelected &&
                        std::ranges::find(kSelectionCommands, command) != std::end(kSelectionCommands);
    if (!usesIt && !selection.isEmpty()) ClearSurfaceSelection();
}

/// A cursor outside the rows or columns that the work window shows goes to the first shown one.
void BringCursorIntoView() {
    EditorState& editor = Editor();
    const WindowBlock window = FetchWindow(editor.workWindow);
    const runtime::WindowState& shown = window.state;
    if (editor.cursorRow < shown.firstShownRow || editor.cursorRow >= shown.firstShownRow + shown.height)
        editor.cursorRow = shown.firstShownRow;
    if (editor.cursorColumn < shown.firstShownColumn ||
        editor.cursorColumn >= shown.firstShownColumn + shown.width)
        editor.cursorColumn = shown.firstShownColumn;
}

namespace {

enum class SurfaceStep { Wait, Leave, ToCaller };

/// Ctrl+Up in the first row and Ctrl+Left in the first column take the cursor off the panel's cells,
/// where nothing is hit and the panel itself becomes current.
bool StepsOffThePanel(runtime::KeyCode key) {
    EditorState& editor = Editor();
    if (key == key::kControlUp && editor.cursorRow <= 0) {
        --editor.cursorRow;
        return true;
    }
    if (key == key::kControlLeft && editor.cursorColumn <= 0) {
        --editor.cursorColumn;
        return true;
    }
    return false;
}

/// What a key or a click on the surface does, once the frames and the menu's keys have had it.
SurfaceStep ActOnSurfaceKey(runtime::KeyCode key) {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    if (runtime::display::KeyMoveItemFrame(key) || OpenSelectionByKey(key)) return SurfaceStep::Wait;
    if (StepsOffThePanel(key)) {
        FollowDesignCursor();
        return SurfaceStep::Wait;
    }
    if (key != kObjectChangeEvent) FollowDesignCursor();
    if (key == key::kEnter && OpenOrDropKeyedFrame()) {
        ClampCursorToObject();
        // The frame shown waits for the keys; once it is dropped, a program that lists Enter hears of it.
        if (keyedFrame || MatchCallerKey(key) == CallerMatch::None) return SurfaceStep::Wait;
        ReportObjectToCaller(key, 0);
        return SurfaceStep::ToCaller;
    }
    if (key == event::kMouseClick && TakeToolbarLineDrop()) return SurfaceStep::Wait;
    if (key == event::kMouseClick) {
        const DropTaken drop = FinishTreeDrop();
        if (drop == DropTaken::PanelOpened) return SurfaceStep::Leave;
        ClearSurfaceSelection();
        if (drop == DropTaken::Pasted) {
            ForgetCurrentObject();
            FollowDesignCursor();
        }
    } else if (key == kF3 && SwitchToOtherPanel()) {
        editor.currentObject = kNoObject;
        return SurfaceStep::Leave;
    } else if (key == key::kF1) {
        ShowIntroductionHelp();
    } else if (key == key::kF2) {
        IssueWithName(FunctionCode::ActivateWindow, names::kTreeWindow);
        events.control.panelName = names::kTreeWindow;
        return SurfaceStep::Leave;
    } else if (key == key::kEscape && IsKeyedFrameShown()) {
        // The object stays where it was.
        ClearSurfaceSelection();
        keyedFrame = false;
        return SurfaceStep::Wait;
    } else if (key == key::kEscape && !editor.callerWantsChangeEvents) {
        // A selection shown goes with the surface that it was drawn on.
        ClearSurfaceSelection();
        IssueWithName(FunctionCode::ActivateWindow, names::kPropertyWindow);
        events.control.panelName = names::kPropertyWindow;
        return SurfaceStep::Leave;
    } else if (key == key::kEscape) {
        ClearSurfaceSelection();
        static_cast<void>(QueueObjectChangeEvent());
    }
    if (MatchCallerKey(key) == CallerMatch::None) return SurfaceStep::Wait;
    if (key == event::kRightClick || key == event::kRightDoubleClick) {
        // A right click is about the cell that it hit, which the design cursor then takes.
        editor.cursorRow = events.record.cursorRow = events.record.endedRow;
        editor.cursorColumn = events.record.cursorColumn = events.record.endedColumn;
    }
    ReportObjectToCaller(key, 0);
    return SurfaceStep::ToCaller;
}

}  // namespace

std::optional<MainWindowTurn> DesignSurfaceLoop() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    if (events.record.key == event::kWindowSwitched) BringCursorIntoView();
    bool entering = true;
    for (;;) {
        PrepareSurfaceEvents(std::exchange(entering, false));
        Issue(FunctionCode::GetInput, events);
        editor.cursorRow = events.record.cursorRow;
        editor.cursorColumn = events.record.cursorColumn;
        if (const std::optional<runtime::display::DroppedFrame> dropped =
                runtime::display::TakeDroppedFrame()) {
            TakeDroppedFrame(*dropped);
            continue;
        }
        if (events.record.key == event::kWindowSwitched) return std::nullopt;
        // The work window itself resized, as when the panes are laid out.
        if (events.record.key == event::kWindowResized) continue;

        // Keys that the panel does not know come back as such, with their code beside.
        const bool isRaw = events.record.key == event::kRawKey;
        const runtime::KeyCode key = isRaw ? events.record.eventValue : events.record.key;
        // A command's key that the program lists is handed over in place of the command, or after it when
        // listed with a thousand added.
        const std::int16_t command = MenuCommandOfKey(key);
        const CallerMatch keyMatch = command != 0 ? MatchCallerKey(key) : CallerMatch::None;
        if (keyMatch == CallerMatch::Plain) {
            ReportObjectToCaller(key, 0);
            return MainWindowTurn::CallerEntry;
        }
        if (command != 0) {
            events.record.key = event::kMenuSelected;
            events.record.eventValue = command;
        }
        if (events.record.key == event::kCloseRequest || events.record.key == event::kMenuSelected) {
            const std::optional<MainWindowTurn> turn = CarryOutMainWindowEvent();
            if (turn && *turn != MainWindowTurn::Continue) return turn;
            if (keyMatch == CallerMatch::AfterAction) {
                if (events.control.panelName != editor.editedPanel) ActivateWorkWindow();
                ReportObjectToCaller(key, 0);
                return MainWindowTurn::CallerEntryAfterAction;
            }
            // The command may have put another window in front.
            if (events.control.panelName != editor.editedPanel) return std::nullopt;
            continue;
        }
        switch (ActOnSurfaceKey(key)) {
            case SurfaceStep::Wait: continue;
            case SurfaceStep::Leave: return std::nullopt;
            case SurfaceStep::ToCaller: return MainWindowTurn::CallerEntry;
        }
    }
}

}  // namespace editor
