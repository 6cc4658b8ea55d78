#include "editor/undo/undo.h"

#include <memory>
#include <utility>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/object_tree.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/panels/scratch_file.h"

namespace editor {
namespace {

/// A panel of this size or more is not copied.
constexpr std::size_t kUndoRoom = 32000;
/// The owner of a panel that no window shows.
constexpr runtime::WindowId kNoWindow = 0;

struct UndoCopy {
    /// The panel's definition as the runtime holds it, with its working header values; empty for none.
    std::vector<std::uint8_t> definition;
    /// The designed panel's own header values, which the working ones stand in for: its size, place and
    /// cells among them, which the objects of the copy are laid out in.
    PanelSettings settings{};
    /// The panel's menu, which the editor keeps beside the panel until it is saved.
    std::shared_ptr<const DesignedMenu> menu;
    /// The panel's toolbar, put back when another has taken its place since.
    std::shared_ptr<const KeptToolbar> toolbar;
} held;

/// What was held before a provisional snapshot, with the mark as it was.
struct Earlier {
    UndoCopy copy;
    bool modified = false;
    bool stepTaken = false;
} earlier;

/// The steps of one change under way, and whether its snapshot is taken.
struct StepState {
    int depth = 0;
    bool taken = false;
} step;

bool IsDesignedPanelEdited() {
    const EditorState& editor = Editor();
    return editor.editedPanel == editor.designedPanel;
}

}  // namespace

void TakeUndoSnapshot() {
    EditorState& editor = Editor();
    editor.modified = true;
    if (!IsDesignedPanelEdited()) {
        // A change of the toolbar is not undone, nor is the panel's change before it: undo then does nothing.
        held.definition.clear();
        return;
    }
    if (step.depth > 0 && std::exchange(step.taken, true)) return;
    SelectWorkWindow();
    held.definition.clear();
    const runtime::Panel panel = runtime::FindPanel(runtime::CurrentWindow(), editor.editedPanel);
    if (!panel) return;
    const std::optional<common::ByteBuffer> body = runtime::ReadPanelBody(panel);
    if (!body || body->size() >= kUndoRoom) return;
    held.definition.assign(body->begin(), body->end());
    held.settings = editor.designedSettings;
    held.menu = std::make_shared<const DesignedMenu>(PanelMenu());
    held.toolbar = std::make_shared<const KeptToolbar>(KeepToolbar());
}

UndoStep::UndoStep() {
    ++step.depth;
}

UndoStep::~UndoStep() {
    if (--step.depth == 0) step.taken = false;
}

void UndoLastChange() {
    EditorState& editor = Editor();
    if (!editor.modified || held.definition.empty() || !IsDesignedPanelEdited()) return;

    // The copy is made before the present panel goes, and belongs to no window until then: with no room
    // for it, the work and the copy both stay as they are.
    SelectWorkWindow();
    const runtime::Panel panel = runtime::CreatePanel(editor.editedPanel, held.definition);
    if (!panel) return;
    panel.head().object.ownerId = kNoWindow;
    const UndoCopy restoring = std::move(held);
    held = {};
    TakeUndoSnapshot();

    SelectWorkWindow();
    IssueWithName(FunctionCode::RemovePanel, editor.editedPanel);
    panel.head().object.ownerId = runtime::CurrentWindow().id();
    runtime::MakeWindowPanel(panel);
    editor.designedSettings = restoring.settings;
    if (restoring.menu) PanelMenu() = *restoring.menu;
    if (restoring.toolbar) PutToolbarBack(*restoring.toolbar);
    editor.currentObject = kNoObject;
    FetchPanelDefinition();
    FitWorkWindow();
    // The tree lists the objects of the panel as it was: its item is made again, to be opened afresh, with
    // the description of the panel put back rather than the stored one's.
    SyncPanelInTree(editor.designedPanel, TreeSync::Drop);
    SyncPanelInTree(editor.designedPanel, TreeSync::Open);
}

void TakeProvisionalSnapshot() {
    earlier = {held, Editor().modified, step.taken};
    TakeUndoSnapshot();
}

void WithdrawProvisionalSnapshot() {
    held = std::move(earlier.copy);
    Editor().modified = earlier.modified;
    step.taken = earlier.stepTaken;
    earlier = {};
}

void ForgetUndoSnapshot() {
    held = {};
    earlier = {};
}

}  // namespace editor
