/*
 * Holds the designed panel's toolbar in nested windows and carries it through creation, loading,
 * resizing, undo and saving. Creating opens the windows, loads the panel by pointing the editor's
 * edited-panel fields at the toolbar for a while, and then writes the toolbar's name into the
 * designed panel's header. A nonzero `toolbarWindowId` in the editor state is what counts as
 * having a toolbar. The names and the height are in one record here, the settings in the editor
 * state, and the two heights have to agree. Saving has two steps: the name is settled and put in
 * the header first, and the toolbar is written after the designed panel.
 */
#include "editor/toolbar/toolbar.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/member_numbers.h"
#include "editor/commands/panel_file.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar_splitter.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/fields/table/program_layout.h"

namespace editor {
namespace {

using runtime::WindowOption;

const Name kToolbarFrame{"$tbarsiz"};
const Name kToolbarOwner{"$ownrtba"};
constexpr std::string_view kToolbarStem = "$tbar";

/// The design area begins under its caption, in the screen window's rows of 4 pixels.
constexpr std::int16_t kCaptionRows = 4;
constexpr int kPixelsPerRow = 4;
/// A new toolbar, in its cells of one pixel.
constexpr std::int16_t kToolbarWidth = 1280;
constexpr std::int16_t kNewToolbarHeight = 32;
/// The line under the items spans any toolbar, and is drawn with this character.
constexpr std::int16_t kSeparatorWidth = 10000;
constexpr std::int16_t kSeparatorHeight = 10;
constexpr std::string_view kSeparatorText = "\xC4";

// Reset as a whole when the windows close, which puts the name back to `kWorkToolbar` and the
// height to 0. Code that wants a certain toolbar therefore sets `panel` after closing the old one.
struct ToolbarState {
    Name panel = names::kWorkToolbar;
    /// The member name under which the next save writes it.
    Name savedName = names::kWorkToolbar;
    /// In pixels; 0 while the panel has no toolbar.
    std::int16_t height = 0;
} toolbar;

/// Each toolbar put in place, and each removal, is a generation of its own.
struct Generations {
    std::uint32_t present = 0;
    // The highest number handed out. It stays where it is when undo sets `present` back, so a
    // later toolbar does not share a number with a kept copy: with 3 kept and 4 in place, undo
    // makes `present` 3, and the next toolbar is 5.
    std::uint32_t last = 0;

    void next() { present = ++last; }
} generations;

// The virtual size equals the visible one, so the window has nothing to scroll, and its panel goes
// by the window's own name.
WindowBlock ChildOf(const Name& name, runtime::WindowId parent, std::int16_t row, std::int16_t width,
                    std::int16_t height) {
    WindowBlock block;
    block.state = {.parentId = parent,
                   .width = width,
                   .height = height,
                   .row = row,
                   .virtualWidth = width,
                   .virtualHeight = height,
                   .cellWidth = 2,
                   .cellHeight = 4};
    block.definition.name = name;
    block.definition.panelName = name;
    block.definition.scrolling = runtime::WindowScrolling::None;
    return block;
}

// Gives the window an empty panel of its own name and size before displaying it. The id is fetched
// by name afterwards, because the next window inward needs it as its parent.
runtime::WindowId OpenEmptyWindow(WindowBlock block) {
    Issue(FunctionCode::OpenWindow, block);
    PanelBlock panel;
    panel.properties.name = block.definition.name;
    panel.geometry.width = block.state.width;
    panel.geometry.height = block.state.height;
    Issue(FunctionCode::SetPanelDef, panel);
    Issue(FunctionCode::DisplayWindow);
    return FetchWindow(block.definition.name).state.id;
}

/// The frame of the toolbar area, the owner inside it with its sunken border, and the toolbar's window.
void OpenToolbarWindows(std::int16_t width) {
    EditorState& editor = Editor();
    // 32 pixels at 4 to a row make 8 rows, so the splitter first opens at row 4 + 8 = 12.
    // `PlaceToolbarArea` later counts one row more for the border.
    const std::int16_t rows = static_cast<std::int16_t>(kNewToolbarHeight / kPixelsPerRow);
    // The windows open from the outside in, since a child needs its parent's id. The splitter is a
    // child of the screen window, not of this frame.
    WindowBlock frame =
        ChildOf(kToolbarFrame, FetchWindow(names::kScreenWindow).state.id, kCaptionRows, width, rows);
    frame.definition.options = {WindowOption::Use3DEffects, WindowOption::SizeChildrenToFit};
    const runtime::WindowId frameId = OpenEmptyWindow(frame);
    OpenToolbarSplitter(static_cast<std::int16_t>(kCaptionRows + rows), width);

    WindowBlock owner = ChildOf(kToolbarOwner, frameId, 0, width, rows);
    owner.definition.style = runtime::WindowStyle::SunkenBorder;
    owner.definition.options = frame.definition.options;
    owner.state.hasCaption = -1;
    const runtime::WindowId ownerId = OpenEmptyWindow(owner);

    // Cells of one pixel let the toolbar's height be used here as it is, while the frame and the
    // owner around it count in rows of 4 pixels.
    WindowBlock window;
    window.state = {.parentId = ownerId,
                    .width = kToolbarWidth,
                    .height = kNewToolbarHeight,
                    .virtualWidth = kToolbarWidth,
                    .virtualHeight = kNewToolbarHeight,
                    .cellWidth = 1,
                    .cellHeight = 1};
    window.definition.name = names::kToolbarWindow;
    window.definition.color = 0;
    window.definition.style = runtime::WindowStyle::NoBorder;
    window.definition.scrolling = runtime::WindowScrolling::None;
    if (editor.panel.properties.options.has(runtime::PanelOption::Use3DEffects))
        window.definition.options = {WindowOption::Use3DEffects};
    Issue(FunctionCode::OpenWindow, window);
    // From here on `HasToolbar` is true.
    editor.toolbarWindowId = FetchWindow(names::kToolbarWindow).state.id;
    toolbar.height = kNewToolbarHeight;
}

/// The toolbar window takes the toolbar's height.
void FitToolbarWindow() {
    WindowBlock window = FetchWindow(names::kToolbarWindow);
    if (window.returnCode != 0) return;
    window.state.height = toolbar.height;
    window.state.virtualHeight = toolbar.height;
    const runtime::ColorNumber color = Editor().toolbarSettings.color;
    // Colour 0 means that the toolbar has none of its own, and the window keeps the colour it has.
    if (color != 0) window.definition.color = color;
    Issue(FunctionCode::SetWindowDef, window);
}

/// A new toolbar: one row of pixels per cell, as wide as any screen and 32 pixels high.
void StartNewToolbar() {
    EditorState& editor = Editor();
    PanelSettings& settings = editor.toolbarSettings;
    settings = {};
    settings.width = kToolbarWidth;
    settings.height = kNewToolbarHeight;
    settings.cellWidth = 1;
    settings.cellHeight = 1;
    settings.cursorShape = runtime::CursorShape::None;
    // Runs while the editor's fields point at the toolbar, as `LoadToolbarPanel` sets them, so the
    // definition changed here is the toolbar's.
    FetchPanelDefinition();
    editor.panel.geometry.cellWidth = 1;
    editor.panel.geometry.cellHeight = 1;
    ApplyWorkPanelHeader(editor.panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
    // Depends on the height that `OpenToolbarWindows` has set: at 32 pixels the line goes to row
    // 31.
    ToolbarSeparator(SeparatorChange::Store);
}

/// Puts the toolbar into its window as the designed panel is put into the work window.
void LoadToolbarPanel() {
    EditorState& editor = Editor();
    // The name, window and settings pointer are lent to the toolbar while it loads. At the end the
    // window and the settings go back to the designed panel's outright, not to what they were, so
    // the designed panel must be the edited one on entry.
    const Name designed = editor.editedPanel;
    editor.editedPanel = toolbar.panel;
    editor.workWindow = names::kToolbarWindow;
    editor.currentSettings = &editor.toolbarSettings;
    const bool stored = LoadEditedPanel() == PanelLoading::Loaded;
    // Read back from the editor's field, so that a name changed by the load is kept.
    toolbar.panel = editor.editedPanel;
    if (stored) {
        // At least one pixel, which keeps the separator's row, height - 1, from going below 0.
        toolbar.height = std::max<std::int16_t>(editor.toolbarSettings.height, 1);
        FitToolbarWindow();
    } else {
        StartNewToolbar();
    }
    SelectWorkWindow();
    Issue(FunctionCode::DisplayWindow);
    editor.editedPanel = designed;
    editor.workWindow = names::kWorkWindow;
    editor.currentSettings = &editor.designedSettings;
}

/// Writes the toolbar's name into the designed panel's header.
void NameToolbarInHeader(const Name& name) {
    // Goes through the work window, so the designed panel must be the edited one when this is
    // called. A blank name takes the toolbar out of the header.
    EditorState& editor = Editor();
    SelectWorkWindow();
    FetchPanelDefinition();
    editor.panel.properties.toolbar = name;
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
}

}  // namespace

const Name& ToolbarPanelName() {
    return toolbar.panel;
}

void SetToolbarName(const Name& name) {
    toolbar.panel = name;
}

bool HasToolbar() {
    return Editor().toolbarWindowId != 0;
}

std::int16_t ToolbarHeight() {
    return HasToolbar() ? toolbar.height : std::int16_t{0};
}

std::int16_t ToolbarPanelHeight() {
    WindowBlock scratch;
    scratch.state = {.width = 80, .height = 25};
    scratch.definition.name = names::kScratchWindow;
    scratch.definition.show = runtime::ShowMode::Hidden;
    if (Call(FunctionCode::OpenWindow, scratch) != Result::Ok) return 0;
    const Result loaded = CallWithName(FunctionCode::LoadPanel, toolbar.panel);
    PanelBlock panel;
    panel.properties.name = toolbar.panel;
    // A swapped-out panel counts as loaded too: it has come over from another window. Its height
    // is read here, before it is sent back.
    const bool fetched = (loaded == Result::Ok || loaded == Result::SwappedOut) &&
                         Call(FunctionCode::GetPanelDef, panel) == Result::Ok;
    // A panel taken from the toolbar's window goes back there.
    if (loaded != Result::Ok) {
        Issue(FunctionCode::ClearWindow);
        IssueWithName(FunctionCode::RestorePanel, toolbar.panel);
    }
    IssueWithName(FunctionCode::SelectWindow, names::kScratchWindow);
    Issue(FunctionCode::CloseWindow);
    SelectWorkWindow();
    return fetched ? panel.geometry.height : std::int16_t{0};
}

namespace {

/// The frame of the toolbar area shows all of the toolbar within its owner's border.
std::int16_t ToolbarFrameRows() {
    // Rounds up to whole rows and adds one for the border: 32 pixels give 35 / 4 = 8, plus 1, so 9
    // rows; 33 pixels give 10.
    return static_cast<std::int16_t>((toolbar.height + kPixelsPerRow - 1) / kPixelsPerRow + 1);
}

}  // namespace

std::int16_t ToolbarAreaRows() {
    if (!HasToolbar()) return 0;
    // One more row for the splitter, so a toolbar of 32 pixels takes 10 rows.
    return static_cast<std::int16_t>(ToolbarFrameRows() + 1);
}

void PlaceToolbarArea(std::int16_t width) {
    if (!HasToolbar()) return;
    const std::int16_t rows = ToolbarFrameRows();
    PlaceWindow(kToolbarFrame, kCaptionRows, 0, width, rows);
    PlaceWindow(names::kToolbarSplitter, static_cast<std::int16_t>(kCaptionRows + rows), 0, width, 1);
}

void CreateToolbarCommand(AfterCreating after) {
    EditorState& editor = Editor();
    if (!HasToolbar()) {
        // Without this, a name left by `SetToolbarName` would be loaded instead of a new toolbar.
        toolbar.panel = names::kWorkToolbar;
        CreateToolbar();
    }
    if (after == AfterCreating::EditToolbar) {
        static_cast<void>(SwitchEditedPanel(EditedKind::Toolbar, true));
    } else {
        ActivateWorkWindow();
    }
    editor.events.record.cursorRow = 0;
    editor.events.record.cursorColumn = 0;
}

void CreateToolbar() {
    if (HasToolbar()) return;
    OpenToolbarWindows(FetchWindow(names::kDesignFrame).state.width);
    // Comes before the header is written, since loading can replace the toolbar's name. The
    // generation is counted and the header named before the snapshot, so that the copy for undo
    // holds the finished state.
    LoadToolbarPanel();
    generations.next();
    LayoutPropertyPanes();
    ActivateWorkWindow();
    NameToolbarInHeader(toolbar.panel);
    TakeUndoSnapshot();
}

void CloseToolbarWindows() {
    EditorState& editor = Editor();
    if (!HasToolbar()) return;
    // Done while the toolbar's window still exists, so that the editor's fields do not go on
    // pointing at a closed one.
    if (IsToolbarEdited()) static_cast<void>(SwitchEditedPanel(EditedKind::Designed, false));
    // From the inside out. `CloseWindow` is given no name, so it is issued only after the window
    // was selected; otherwise it could close some other window.
    for (const Name& window :
         {names::kToolbarWindow, kToolbarOwner, kToolbarFrame, names::kToolbarSplitter}) {
        if (CallWithName(FunctionCode::SelectWindow, window) == Result::Ok) Issue(FunctionCode::CloseWindow);
    }
    editor.toolbarWindowId = 0;
    toolbar = {};
    generations.next();
    LayoutPropertyPanes();
}

void RemoveToolbar() {
    EditorState& editor = Editor();
    if (!HasToolbar()) return;
    // Closing leaves the header and the undo copies alone, as suits the loading of another panel.
    // The remove command adds both.
    CloseToolbarWindows();
    ActivateWorkWindow();
    NameToolbarInHeader(Name(""));
    TakeUndoSnapshot();
    editor.cursorRow = 0;
    editor.cursorColumn = 0;
}

void ChangeToolbar(const Name& name) {
    // The copy for undo is of the panel with the toolbar that it had.
    const UndoStep oneStep;
    TakeUndoSnapshot();
    ActivateWorkWindow();
    // Does nothing when there is no toolbar. Otherwise it resets the toolbar's record, so the new
    // name is set after it, and `name` must not refer into that record.
    RemoveToolbar();
    if (name.isBlank()) return;
    toolbar.panel = name;
    CreateToolbar();
}

KeptToolbar KeepToolbar() {
    // The generation is kept even without a toolbar, so that undo can tell that state from a
    // toolbar added later.
    KeptToolbar kept{.generation = generations.present, .present = HasToolbar()};
    if (!kept.present) return kept;
    kept.name = toolbar.panel;
    kept.settings = Editor().toolbarSettings;
    // Read where it is, leaving the current window and panel as they are.
    const runtime::Window window = runtime::FindWindowRecord(names::kToolbarWindow);
    // When the panel is not found or cannot be read, the body stays empty, and `PutToolbarBack`
    // loads the toolbar by name instead.
    if (const runtime::Panel panel = window ? runtime::FindPanel(window, toolbar.panel) : runtime::Panel()) {
        if (const std::optional<common::ByteBuffer> body = runtime::ReadPanelBody(panel))
            kept.body.assign(body->begin(), body->end());
    }
    return kept;
}

namespace {

/// The kept toolbar's panel, as it was, in the toolbar's window. False when it cannot be made again.
bool PlaceKeptToolbar(const KeptToolbar& kept) {
    if (kept.body.empty()) return false;
    IssueWithName(FunctionCode::SelectWindow, names::kToolbarWindow);
    const runtime::Panel panel = runtime::CreatePanel(kept.name, kept.body);
    if (!panel) return false;
    // The kept bytes come from the window that held the panel then, which may since have been
    // closed and opened again under another id.
    panel.head().object.ownerId = runtime::CurrentWindow().id();
    runtime::MakeWindowPanel(panel);
    Editor().toolbarSettings = kept.settings;
    toolbar.height = std::max<std::int16_t>(kept.settings.height, 1);
    FitToolbarWindow();
    IssueWithName(FunctionCode::SelectWindow, names::kToolbarWindow);
    Issue(FunctionCode::DisplayWindow);
    return true;
}

}  // namespace

void PutToolbarBack(const KeptToolbar& kept) {
    // An equal number means that the same toolbar, or the same lack of one, is still in place, and
    // the windows stay as they are.
    if (kept.generation == generations.present) return;
    CloseToolbarWindows();
    if (kept.present) {
        toolbar.panel = kept.name;
        OpenToolbarWindows(FetchWindow(names::kDesignFrame).state.width);
        // Else as the file holds it.
        if (!PlaceKeptToolbar(kept)) LoadToolbarPanel();
        LayoutPropertyPanes();
    }
    // Set last, because `CloseToolbarWindows` has just counted a new generation. With the kept
    // number back in place, a second call with the same copy changes nothing.
    generations.present = kept.generation;
    ActivateWorkWindow();
}

void ToolbarSeparator(SeparatorChange change, LineFlags* lineFlags) {
    const EditorState& editor = Editor();
    StaticBlock line;
    // Fetching, deleting and storing use this same place, worked out from the present height. A
    // line must therefore be removed before `toolbar.height` changes, or it would be looked for at
    // the wrong row.
    line.layout = {.row = static_cast<std::int16_t>(toolbar.height - 1),
                   .column = 0,
                   .width = kSeparatorWidth,
                   .height = kSeparatorHeight};
    line.attributes.type = runtime::StaticType::Line;
    line.setText(kSeparatorText);
    IssueWithName(FunctionCode::SelectWindow, names::kToolbarWindow);
    if (change == SeparatorChange::Remove) {
        // The flags are read before the line goes, so that the caller can hand them to the store
        // that follows.
        if (lineFlags != nullptr && Call(FunctionCode::GetStaticDef, line) == Result::Ok)
            *lineFlags = line.attributes.flags;
        Issue(FunctionCode::DeleteStatic, line);
        return;
    }
    if (lineFlags != nullptr) {
        line.attributes.flags = *lineFlags;
    } else if (editor.toolbarSettings.color == 0) {
        line.attributes.flags = {runtime::StaticFlag::Line3D};
    }
    Issue(FunctionCode::SetStaticDef, line);
}

void ResizeToolbar(int delta) {
    EditorState& editor = Editor();
    if (!HasToolbar() || delta == 0) return;
    // Remembered because the resize works on the toolbar as the edited panel, whichever was edited
    // before.
    const bool wasEdited = IsToolbarEdited();
    static_cast<void>(SwitchEditedPanel(EditedKind::Toolbar, false));
    LineFlags lineFlags{};
    ToolbarSeparator(SeparatorChange::Remove, &lineFlags);
    // A large negative `delta` stops at one pixel: 32 with -40 gives 1, not -8.
    toolbar.height = static_cast<std::int16_t>(std::max(toolbar.height + delta, 1));
    // Kept equal to `toolbar.height`, since the settings are what an undo copy holds and what the
    // height is taken from when it is put back.
    editor.toolbarSettings.height = toolbar.height;
    FitToolbarWindow();
    FetchPanelDefinition();
    editor.panel.geometry.height = toolbar.height;
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
    ToolbarSeparator(SeparatorChange::Store, &lineFlags);
    TakeUndoSnapshot();
    // Goes by way of the designed panel even when the toolbar was edited: a direct switch would
    // find the toolbar already edited and return without fetching the definition or placing the
    // cursor.
    static_cast<void>(SwitchEditedPanel(EditedKind::Designed, false));
    if (wasEdited) static_cast<void>(SwitchEditedPanel(EditedKind::Toolbar, false));
    LayoutPropertyPanes();
}

bool NameToolbarForSave(bool renumber) {
    if (!HasToolbar()) return true;
    // A toolbar that has a member name keeps it, unless the caller asks for a new number.
    toolbar.savedName = toolbar.panel;
    if (toolbar.panel == names::kWorkToolbar || renumber) {
        if (OpenPanelFileForWrite() != FileOpening::Open) return false;
        const std::optional<Name> free = FreeMemberName(kToolbarStem, toolbar.panel);
        // Comes before the test of the result, so the file is reopened whether or not a name was
        // found.
        ReopenEditorPanelFile();
        if (!free) {
            EditorMessageBox("The file has no free toolbar number left", "Save panel",
                             {.icon = BoxIcon::Stop});
            return false;
        }
        toolbar.savedName = *free;
    }
    // The header names the toolbar as it will be saved, so this has to run before the designed
    // panel is written. `toolbar.panel` keeps the old name until `SaveToolbar` succeeds.
    NameToolbarInHeader(toolbar.savedName);
    return true;
}

bool SaveToolbar(bool isNew) {
    EditorState& editor = Editor();
    if (!HasToolbar()) return true;
    SelectWorkWindow();
    FetchPanelDefinition();
    // Copied before the switch, which fetches the toolbar's definition into the same
    // `editor.panel`.
    const int programLength = editor.panel.geometry.programLength;
    const int programCount = editor.panel.geometry.programCount;
    static_cast<void>(SwitchEditedPanel(EditedKind::Toolbar, false));
    SelectWorkWindow();
    if (const runtime::Panel panel = runtime::CurrentPanel()) {
        // The toolbar's program areas carry on from the designed panel's: with a program length of
        // 200 and 3 areas there, the offsets are assigned from 200 and the numbers from 4.
        runtime::AssignProgramOffsets(panel, programLength);
        runtime::AssignProgramNumbers(panel, programCount + 1);
    }
    const bool newName = isNew || toolbar.panel != toolbar.savedName;
    const bool written = WritePanel(toolbar.savedName, newName) == Written::Yes;
    // Taken while the toolbar is still the edited panel, so before the switch below. After a
    // failed write the old name stays.
    if (written) toolbar.panel = editor.editedPanel;
    static_cast<void>(SwitchEditedPanel(EditedKind::Designed, false));
    return written;
}

void TakeBackToolbarName(const Name& name) {
    // Set in either case, even when there is no toolbar or its panel has the name already.
    toolbar.savedName = name;
    if (!HasToolbar() || toolbar.panel == name) return;
    // The panel in the toolbar's window has the new name: a copy of it takes the old one, and it goes.
    const Name renamed = toolbar.panel;
    IssueWithName(FunctionCode::SelectWindow, names::kToolbarWindow);
    IssueWithName(FunctionCode::SelectPanel, renamed);
    // Without a copy the renamed panel is not removed, and `toolbar.panel` goes on naming it, so
    // the toolbar is not lost.
    if (!runtime::IsLoaded(CallWithName(FunctionCode::CopyPanel, name))) return;
    IssueWithName(FunctionCode::RemovePanel, renamed);
    IssueWithName(FunctionCode::SelectPanel, name);
    toolbar.panel = name;
    SelectWorkWindow();
}

}  // namespace editor
