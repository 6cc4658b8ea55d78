#include "editor/tree/object_tree.h"

#include <array>
#include <utility>

#include "editor/calls/runtime_calls.h"
#include "editor/clipboard/clipboard_file.h"
#include "editor/commands/panel_file.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/help/help.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/panel_contents.h"
#include "editor/tree/tree_drag.h"
#include "editor/tree/tree_requests.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/panel.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr runtime::KeyCode kF2 = 316;
constexpr runtime::KeyCode kF3 = 317;
/// The top level holds the panels, the next one a panel's description and its headings.
constexpr int kPanelLevel = 0;
constexpr int kHeadingLevel = 1;
constexpr int kObjectLevel = 2;
/// No file lists more panels than this.
constexpr int kMostItems = 600;

/// Of the caller's tree options: the tree lists only the designed panel; panels are not to be dragged.
constexpr std::uint8_t kOnlyDesignedPanel = 1;
constexpr std::uint8_t kNoPanelDrag = 2;

constexpr std::array<std::string_view, 4> kHeadings{"Static text", "Fields", "Groups", "Repeat groups"};

enum class DragState { Nothing, Object, Panel };

struct TreeState {
    /// The designed panel's item among the panel items, from 1; 0 when it has none.
    int designedPlace = 0;
    DragState drag = DragState::Nothing;
    Name draggedPanel{""};
    /// A dragged object, which is copied only when it is dropped: the drag's start must stay light, so that
    /// the drop's click is not taken while the editor is at work.
    ObjectChoice draggedObject;
} tree;

std::uint8_t CallerTreeOptions() {
    const EditorState& editor = Editor();
    return editor.caller.hasAreas() ? editor.caller.nameArea().treeOptions : 0;
}

/// A panel item's text is the member name, which may be followed by blanks.
bool StartsWithName(std::string_view text, const Name& name) {
    const std::string_view wanted = name.trimmed();
    return text.starts_with(wanted) && (text.size() == wanted.size() || text[wanted.size()] == ' ');
}

/// The panel item whose text begins with the name, selected; its place, or 0 when there is none.
int SelectPanelItem(const Name& name) {
    TreeGoToLevel(kPanelLevel);
    for (int place = 1; place <= kMostItems && TreeSelectPlace(place); ++place) {
        const std::optional<TreeItem> item = TreeGet(TreeRequest::SelectedItem);
        if (!item) return 0;
        if (StartsWithName(item->text, name)) return place;
    }
    return 0;
}

/// Appends a panel item with its description, and answers its place.
int AppendPanelItem(const Name& name, std::string_view description) {
    TreeGoToLevel(kPanelLevel);
    TreeInsert(name.trimmed(), InsertPlace::End);
    const std::optional<TreeItem> item = TreeGet(TreeRequest::SelectedItem);
    TreeGoToLevel(kHeadingLevel);
    TreeInsert(DescriptionItem(description), InsertPlace::End);
    TreeGoToLevel(kPanelLevel);
    return item ? item->number : 0;
}

/// The definition of a panel as the tree is to show it: the designed one from the work window, any other
/// from the user's file.
std::optional<common::ByteBuffer> StoredPanel(const Name& name) {
    if (OpenPanelFileForWrite() != FileOpening::Open) return std::nullopt;
    std::optional<common::ByteBuffer> stored = StoredDefinition(name);
    ReopenEditorPanelFile();
    return stored;
}

std::optional<common::ByteBuffer> DefinitionOf(const Name& name) {
    EditorState& editor = Editor();
    if (name == editor.designedPanel) {
        SelectWorkWindow();
        const runtime::Panel panel = runtime::CurrentPanel();
        if (!panel || !panel.hasDefinition()) return std::nullopt;
        const common::Bytes bytes = panel.definition();
        return common::ByteBuffer(bytes.begin(), bytes.end());
    }
    return StoredPanel(name);
}

const std::vector<PanelObjects::Item>& ItemsOfHeading(const PanelObjects& objects, std::size_t heading) {
    switch (heading) {
        case 0: return objects.statics;
        case 1: return objects.fields;
        case 2: return objects.groups;
        default: return objects.repeatGroups;
    }
}

/// On opening a panel item: its headings and objects, in place of what was under it but its description.
void FillObjectTree() {
    const std::optional<TreeItem> panel = TreeGet(TreeRequest::PanelOfSelection);
    const std::optional<TreeItem> level = TreeGet(TreeRequest::SelectedLevel);
    if (!panel || !level || level->number != kPanelLevel) return;
    const Name name(panel->text.substr(0, 8));

    TreeGoToLevel(kHeadingLevel);
    for (int guard = 0; guard < kMostItems && TreeSelectPlace(2); ++guard) TreeDeleteSelected();

    const std::optional<common::ByteBuffer> definition = DefinitionOf(name);
    const PanelObjects objects = definition ? ObjectsOf(*definition) : PanelObjects();
    for (std::size_t heading = 0; heading < kHeadings.size(); ++heading) {
        TreeGoToLevel(kHeadingLevel);
        TreeInsert(kHeadings[heading], InsertPlace::End);
        TreeGoToLevel(kObjectLevel);
        for (const PanelObjects::Item& item : ItemsOfHeading(objects, heading))
            TreeInsert(item.text, InsertPlace::End);
    }
    SelectWorkWindow();
}

/// The designed panel, or one of its objects, becomes the current object, as a click on it would make it:
/// its definition is fetched, and the property list and the object text line show it.
void ChooseObject(const ObjectChoice& object, std::int16_t row, std::int16_t column) {
    EditorState& editor = Editor();
    static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
    ActivateWorkWindow();
    editor.cursorRow = row;
    editor.cursorColumn = column;
    editor.events.record.cursorRow = row;
    editor.events.record.cursorColumn = column;
    MakeObjectCurrent(object);
}

/// Enter for the design surface's next wait.
void QueueEnter() {
#pragma pack(push, 1)
    struct KeyQueueBlock {
        runtime::TextBlock head{.returnCode = 0, .length = sizeof(runtime::KeyCode)};
        runtime::KeyCode key = key::kEnter;
    } queue;
#pragma pack(pop)
    Issue(FunctionCode::QueueKeys, queue);
}

/// An object chosen in the tree is selected on the design surface as a click would, and Enter shows its
/// frame there for the keys to move. When the program lists the objects itself, the Enter follows the
/// event that tells it to.
void ChooseListedObject(const ObjectChoice& object, std::int16_t row, std::int16_t column) {
    MarkTreeSelectionPending();
    // Listed afresh even when it was current already, which is what hands the Enter over.
    ForgetCurrentObject();
    ChooseObject(object, row, column);
    if (!Editor().callerWantsChangeEvents) QueueEnter();
}

std::int16_t ObjectCodeOf(std::size_t heading, const PanelObjects::Item& item) {
    switch (heading) {
        case 0: return kStaticObject;
        case 1: return item.id;
        case 2: return kGroupObject;
        default: return kRepeatGroupObject;
    }
}

enum class TreeAction { Select, Drag };

void ApplyTreeAction(TreeAction action) {
    EditorState& editor = Editor();
    const std::optional<TreeItem> selection = TreeGet(TreeRequest::PanelOfSelection);
    const std::optional<TreeItem> level = TreeGet(TreeRequest::SelectedLevel);
    if (!selection || !level) return;
    const int place = selection->number;

    if (level->number == kPanelLevel) {
        if (action != TreeAction::Drag || (CallerTreeOptions() & kNoPanelDrag) != 0) return;
        const std::optional<TreeItem> item = TreeGet(TreeRequest::SelectedItem);
        if (!item) return;
        tree.draggedPanel = Name(item->text.substr(0, 8));
        tree.drag = DragState::Panel;
        return;
    }
    const Name panel(selection->text.substr(0, 8));
    // An object is chosen in the designed panel only, but may be dragged from any.
    if (action == TreeAction::Select && panel != editor.designedPanel) return;
    if (level->number == kHeadingLevel) {
        if (action == TreeAction::Select && place == static_cast<int>(TreeChild::Description))
            ChooseObject({.code = kPanelObject}, 0, 0);
        return;
    }
    TreeGoToLevel(kHeadingLevel);
    const std::optional<TreeItem> heading = TreeGet(TreeRequest::SelectedItem);
    const auto found = heading ? std::ranges::find(kHeadings, heading->text) : kHeadings.end();
    if (found == kHeadings.end()) return;
    const std::optional<common::ByteBuffer> definition = DefinitionOf(panel);
    if (!definition) return;
    const PanelObjects objects = ObjectsOf(*definition);
    const auto index = static_cast<std::size_t>(found - kHeadings.begin());
    const std::vector<PanelObjects::Item>& items = ItemsOfHeading(objects, index);
    if (place < 1 || place > static_cast<int>(items.size())) return;
    const PanelObjects::Item& item = items[static_cast<std::size_t>(place - 1)];
    if (action == TreeAction::Drag) {
        tree.draggedPanel = panel;
        tree.draggedObject = ObjectOfItem(ObjectCodeOf(index, item), item);
        tree.drag = DragState::Object;
        return;
    }
    ChooseListedObject(ObjectOfItem(ObjectCodeOf(index, item), item), item.row, item.column);
}

/// The user went to another window while something was dragged: the designed panel takes any drop, and
/// its toolbar an object's.
void KeepDragFor(const Name& window) {
    const bool toPanel = window == Editor().designedPanel;
    const bool toToolbar = HasToolbar() && window == ToolbarPanelName();
    if (tree.drag == DragState::Panel && !toPanel) tree.drag = DragState::Nothing;
    if (tree.drag == DragState::Object && !toPanel && !toToolbar) tree.drag = DragState::Nothing;
}

void PrepareTreeEvents() {
    IssueWithName(FunctionCode::SelectWindow, names::kTreeWindow);
    EventBlock& events = Editor().events;
    events.record.next.id = 0;
    events.record.cursorMode = {};
    events.control.panelName = names::kTreeWindow;
    events.control.switchReporting = runtime::SwitchReporting::On;
    events.control.returnOnResize = 'y';
    events.control.mouseReporting = runtime::MouseReporting::On;
    events.control.capture = runtime::CaptureRequest::None;
    events.control.wait = runtime::WaitMode::ForInput;
    events.control.cursorShape = runtime::CursorShape::None;
}

std::string_view EventText() {
    const auto& data = Editor().events.control.controlEventData;
    return {reinterpret_cast<const char*>(data), sizeof data};
}

enum class TreeTurn { Continue, Done };

TreeTurn OnTreeEvent() {
    const std::string_view text = EventText();
    if (text.starts_with(treecontrol::kExpandedText)) {
        FillObjectTree();
        return TreeTurn::Continue;
    }
    if (text.starts_with(treecontrol::kDraggedText)) {
        ApplyTreeAction(TreeAction::Drag);
        return TreeTurn::Continue;
    }
    if (text.starts_with(treecontrol::kChosenText)) {
        ApplyTreeAction(TreeAction::Select);
        return TreeTurn::Done;
    }
    return TreeTurn::Continue;
}

}  // namespace

void RunObjectTree() {
    EditorState& editor = Editor();
    EventBlock& events = editor.events;
    // An event that the tree reported while another window waited is taken first.
    const bool pending = events.record.key == event::kControl;
    if (!pending) tree.drag = DragState::Nothing;
    for (bool first = true;; first = false) {
        if (!(first && pending)) {
            PrepareTreeEvents();
            Issue(FunctionCode::GetInput, events);
        }
        switch (events.record.key) {
            case event::kWindowSwitched:
                // Coming to the tree itself is no reason to leave it.
                if (events.control.panelName == names::kTreeWindow) continue;
                KeepDragFor(events.control.panelName);
                return;
            case event::kControl: {
                const TreeTurn turn = OnTreeEvent();
                // Taken: the next turn of the loop waits again.
                events.record.key = 0;
                if (turn == TreeTurn::Done) return;
                continue;
            }
            case key::kEnter: ApplyTreeAction(TreeAction::Select); return;
            case key::kEscape:
                IssueWithName(FunctionCode::ActivateWindow, names::kPropertyWindow);
                events.control.panelName = names::kPropertyWindow;
                return;
            case key::kF1: ShowIntroductionHelp(); continue;
            case kF2: ActivateWorkWindow(); return;
            case kF3:
                if (SwitchToToolbarPanel()) return;
                continue;
            default:
                if (events.control.panelName != names::kTreeWindow) return;
                continue;
        }
    }
}

bool SwitchToToolbarPanel() {
    if (SwitchEditedPanel(EditedKind::Toolbar, true) == PanelSwitch::NoToolbar) return false;
    ActivateWorkWindow();
    Editor().currentObject = kNoObject;
    return true;
}

void FillPanelList() {
    EditorState& editor = Editor();
    // Emptied item by item: the control keeps its window, its place and its font.
    TreeGoToLevel(kPanelLevel);
    for (int guard = 0; guard < kMostItems && TreeSelectPlace(1); ++guard) TreeDeleteSelected();
    tree.designedPlace = 0;
    if ((CallerTreeOptions() & kOnlyDesignedPanel) == 0 && OpenPanelFileForWrite() == FileOpening::Open) {
        const std::vector<ListedPanel> panels = ListPanels(kMostItems);
        ReopenEditorPanelFile();
        for (const ListedPanel& panel : panels) AppendPanelItem(panel.name, panel.description);
    }
    IssueWithName(FunctionCode::SelectWindow, names::kTreeWindow);
    Issue(FunctionCode::DisplayWindow);
    SyncPanelInTree(editor.designedPanel, TreeSync::Open);
}

void SyncPanelInTree(const Name& panel, TreeSync sync) {
    EditorState& editor = Editor();
    const int found = SelectPanelItem(panel);
    if (found != 0 && sync == TreeSync::Open) {
        tree.designedPlace = found;
        SelectWorkWindow();
        return;
    }
    if (found != 0) TreeDeleteSelected();
    if (sync == TreeSync::Drop || (found == 0 && sync == TreeSync::Closed)) {
        if (panel == editor.designedPanel) tree.designedPlace = 0;
        SelectWorkWindow();
        return;
    }
    std::string description;
    if (sync == TreeSync::Closed) {
        const std::optional<common::ByteBuffer> stored = StoredPanel(panel);
        const std::optional<std::string> text = stored ? DescriptionOf(*stored) : std::nullopt;
        if (!text) {
            SelectWorkWindow();
            return;
        }
        description = *text;
    } else {
        // The header is the work window's panel's; the tree's requests select their own window again.
        SelectWorkWindow();
        FetchPanelDefinition();
        description = editor.panel.text(runtime::PanelText::Description);
    }
    const int place = AppendPanelItem(panel, description);
    if (sync == TreeSync::Open) tree.designedPlace = place;
    SelectWorkWindow();
}

void UpdateTreeItem(bool deletes, std::string_view text, int place, TreeChild child) {
    if (tree.designedPlace == 0) return;
    TreeGoToLevel(kPanelLevel);
    if (!TreeSelectPlace(tree.designedPlace) || !TreeGoToLevel(kHeadingLevel) ||
        !TreeSelectPlace(static_cast<int>(child))) {
        SelectWorkWindow();
        return;
    }
    if (child == TreeChild::Description) {
        TreeDeleteSelected();
        TreeGoToLevel(kHeadingLevel);
        TreeInsert(DescriptionItem(text), InsertPlace::First);
    } else {
        TreeGoToLevel(kObjectLevel);
        if (deletes) {
            if (TreeSelectPlace(place)) TreeDeleteSelected();
        } else if (place < 2) {
            TreeInsert(text, InsertPlace::First);
        } else if (TreeSelectPlace(place - 1)) {
            TreeInsert(text, InsertPlace::AfterSelected);
        }
    }
    SelectWorkWindow();
}

bool IsTreeDragPending() {
    return tree.drag != DragState::Nothing;
}

TreeDrop TakeTreeDrop(std::int16_t row, std::int16_t column) {
    const DragState state = std::exchange(tree.drag, DragState::Nothing);
    if (state == DragState::Panel) return {.kind = TreeDrop::Kind::Panel, .panel = tree.draggedPanel};
    if (state != DragState::Object || !CopyTreeObject(tree.draggedPanel, tree.draggedObject)) return {};
    TakeProvisionalSnapshot();
    if (PasteClipboard(column, row, {}) == 0) WithdrawProvisionalSnapshot();
    SelectWorkWindow();
    Issue(FunctionCode::DisplayWindow);
    return {.kind = TreeDrop::Kind::Object};
}

}  // namespace editor
