#include "editor/entry/editor_entry.h"

#include "editor/calls/runtime_calls.h"
#include "editor/celledit/cell_editor.h"
#include "editor/clipboard/clipboard_file.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/editor_state.h"
#include "editor/objecttext/object_text.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "editor/surface/design_surface.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/toolbar/toolbar.h"
#include "editor/toolbar/toolbar_splitter.h"
#include "editor/tree/object_tree.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

constexpr char kYes = 'y';
constexpr char kNo = 'n';

enum class LoopEnd {
    /// The design surface handed control to the program, or a window that is not the editor's was chosen.
    ToCaller = 0,
    Exit = 1,
    MainWindowEntry = 2,
    MainWindowEntryAfterAction = 3,
};

LoopEnd EndOf(MainWindowTurn turn) {
    return static_cast<LoopEnd>(turn);
}

/// Reads what the program asks for in its block. The names last from one call to the next.
void TakeCallBlock(const CallBlock& caller) {
    EditorState& editor = Editor();
    editor.caller = caller;
    editor.callerMouse = runtime::MouseReporting::On;
    editor.callerWantsChangeEvents = false;
    if (!caller.hasAreas()) return;

    editor.callerPanel = caller.nameArea().panel;
    // A new name replaces all of the old one, however much shorter it is.
    if (caller.namesFile()) editor.callerFileName = caller.fileName();
    for (const KeyCode key : caller.returnKeys()) {
        if (key == event::kRightClick || key == event::kRightDoubleClick)
            editor.callerMouse = runtime::MouseReporting::BothButtons;
        if (key == kObjectChangeEvent) editor.callerWantsChangeEvents = true;
    }
}

/// Opens the editor's panel file and shows the logo while the windows are prepared.
Result InitEditor() {
    if (OpenEditorPanelFile() != FileOpening::Open) {
        if (!Editor().caller.hasAreas()) Issue(FunctionCode::EndSession);
        return Result::Failed;
    }
    ShowLogo();
    MakeClipboardFileName();
    IssueWithName(FunctionCode::PreloadImages, names::kMainWindow);
    IssueWithName(FunctionCode::SelectWindow, names::kLogoPanel);
    Issue(FunctionCode::CloseWindow);
    return Result::Ok;
}

void OpenEditorWindows() {
    EditorState& editor = Editor();
    OpenMainWindow();
    LoadMainPanel();
    OpenPaneWindows();
    NewOrOpenPanel(PanelChoice::Named);
    ActivateWorkWindow();
    runtime::ShortBlock pointer{.returnCode = 0};
    Issue(FunctionCode::SetMousePointer, pointer);
    editor.events.prime(editor.editedPanel);
}

/// A window that only waits until another one is chosen.
void WaitForAnotherWindow(const Name& window) {
    EventBlock& events = Editor().events;
    do {
        events.control.panelName = window;
        events.control.switchReporting = runtime::SwitchReporting::On;
        events.control.returnOnResize = 'y';
        events.control.wait = runtime::WaitMode::EveryKeyReturns;
        Issue(FunctionCode::GetInput, events);
    } while (events.record.key != event::kWindowSwitched && events.control.panelName == window);
}

bool IsPaneWindow(const Name& name) {
    return name == names::kScreenWindow || name == names::kTreeWindow || name == names::kToolbarSplitter;
}

LoopEnd EditorEventLoop() {
    EditorState& editor = Editor();
    for (;;) {
        const Name window = editor.events.control.panelName;
        if (window == names::kMainWindow) {
            const MainWindowTurn turn = MainWindowCommands();
            if (turn == MainWindowTurn::Continue) continue;
            if (turn == MainWindowTurn::Exit || editor.events.control.panelName == editor.editedPanel)
                RedisplayWorkPanel();
            return EndOf(turn);
        }
        if (window == names::kSplitter || window == names::kPaneSplitter) {
            DragSplitter(window);
            continue;
        }
        if (window == names::kTreeWindow) {
            RunObjectTree();
            continue;
        }
        if (window == names::kPropertyWindow) {
            PropertyWindowEvents();
            continue;
        }
        if (window == names::kToolbarSplitter) {
            ToolbarSplitterEvents();
            continue;
        }
        if (IsPaneWindow(window)) {
            WaitForAnotherWindow(window);
            continue;
        }
        // The other of the designed panel and its toolbar was chosen: it is the one edited now.
        const bool isToolbar = HasToolbar() && window == ToolbarPanelName();
        if (window == editor.editedPanel || window == editor.designedPanel || isToolbar) {
            if (window != editor.editedPanel)
                static_cast<void>(
                    SwitchEditedPanel(isToolbar ? EditedKind::Toolbar : EditedKind::Designed, false));
            if (const std::optional<MainWindowTurn> turn = DesignSurfaceLoop()) return EndOf(*turn);
            continue;
        }
        if (editor.caller.hasAreas()) {
            editor.caller.setPanelName(window);
            return LoopEnd::ToCaller;
        }
        ActivateWorkWindow();
    }
}

void ShutDown() {
    EditorState& editor = Editor();
    ClearSurfaceSelection();
    CloseToolbarWindows();
    IssueWithName(FunctionCode::SelectWindow, names::kMainWindow);
    Issue(FunctionCode::CloseWindow);
    Issue(FunctionCode::CloseFile);
    CloseUserPanelFile();
    if (!editor.caller.hasAreas()) Issue(FunctionCode::EndSession);
    editor.editedPanel = names::kUnnamedPanel;
    editor.designedPanel = names::kUnnamedPanel;
    editor.workWindow = names::kWorkWindow;
    editor.cursorRow = 0;
    editor.cursorColumn = 0;
    editor.modified = false;
    FreePropertyList();
    ForgetCellEdit();
    DeleteClipboardFile();
    ForgetUndoSnapshot();
    ResetObjectText();
    ForgetCurrentObject();
    editor.running = false;
}

/// Starts the editor, or brings its windows to the front when it runs already. False when it cannot start.
bool StartOrResume() {
    EditorState& editor = Editor();
    if (editor.running) {
        ActivateWorkWindow();
        return true;
    }
    if (InitEditor() != Result::Ok) return false;
    OpenEditorWindows();
    editor.running = true;
    editor.currentObject = kNoObject;
    return true;
}

/// What a call made of the panel that the program names.
enum class TakenPanel {
    /// The user cancelled the save question or the save: the work stays in its own file.
    KeptByUser,
    /// Nothing was loaded: the call named the panel being designed, or none.
    WorkGoesOn,
    /// The program's panel was loaded, or a panel started.
    Started,
};

/// Makes the program's file and panel the edited ones. The panel being edited belongs to the file that is
/// open now, so it is offered for saving before the program's file takes that file's place. When the user
/// cancels the question or the save, the work stays as it is, in its own file, and the name area names the
/// panel that is still edited. A panel of the old file is never left bound to the new one.
TakenPanel TakeProgramsPanel(const CallBlock& caller, const CallerNameArea& letters, bool resumed) {
    EditorState& editor = Editor();
    const bool switchesFile = !editor.callerFileName.empty() && editor.callerFileName != editor.panelFileName;
    // A panel is loaded only from a panel file: with none open, and none named, the work stays as it is.
    // Nor is the panel being designed loaded again over the work, when a program that handled its key
    // calls again with the same block, or passes back the name that the editor wrote there.
    const bool namesDesignedPanel = !switchesFile && editor.callerPanel == editor.designedPanel;
    const bool switchesPanel = !editor.callerPanel.isBlank() && !namesDesignedPanel &&
                               (!editor.panelFileName.empty() || switchesFile);
    // What is saved or let go is the designed panel, never its toolbar.
    if (switchesPanel || switchesFile) static_cast<void>(SwitchEditedPanel(EditedKind::Designed, true));
    if (caller.hasAreas() && (switchesPanel || switchesFile) && letters.modified != kNo &&
        ConfirmExitPanel() != DialogEnd::Accepted) {
        caller.setPanelName(editor.designedPanel);
        return TakenPanel::KeptByUser;
    }
    if (!editor.callerFileName.empty()) static_cast<void>(MakeUserPanelFile(editor.callerFileName));
    if (switchesPanel && !editor.panelFileName.empty()) {
        editor.editedPanel = editor.callerPanel;
        NewOrOpenPanel(PanelChoice::Named);
    } else if (switchesFile && resumed) {
        NewOrOpenPanel(PanelChoice::New);
    } else if (resumed) {
        return TakenPanel::WorkGoesOn;
    }
    return TakenPanel::Started;
}

/// What ended the editor's turn, unless a handler has said so already.
void ReportEndOfTurn(const CallBlock& caller) {
    const EventBlock& events = Editor().events;
    CallerOutput output = caller.output();
    if (output.key != 0) return;
    output.key = events.record.key;
    output.menuId = events.record.eventValue;
    caller.setOutput(output);
}

Result RunCall(const CallBlock& caller) {
    EditorState& editor = Editor();
    const CallerNameArea letters = caller.nameArea();
    const bool resumed = editor.running;
    if (!StartOrResume()) return Result::Refused;
    const TakenPanel taken = TakeProgramsPanel(caller, letters, resumed);

    // Work that the user kept in place of the program's panel is not dropped by the exit letter: the
    // editor goes on with it, as the exit command does after a Cancel.
    const bool exits = caller.hasAreas() && letters.exit == kYes && taken != TakenPanel::KeptByUser;
    if (caller.hasAreas() && letters.modified == kYes) {
        // The panel kept in place of the program's is as changed as it was. Work that goes on keeps its
        // undo level, which holds the user's last change, and is only marked.
        if (taken == TakenPanel::Started) {
            TakeUndoSnapshot();
            editor.currentObject = kPanelObject;
        } else if (taken == TakenPanel::WorkGoesOn) {
            editor.modified = true;
        }
    }
    if (caller.hasAreas()) {
        if (letters.returnAfterLoad == kNo) return Result::Ok;
        if (exits) {
            // As if the user had chosen the exit command, which asks nothing.
            ActivateMainWindow();
            editor.events.record.key = event::kMenuSelected;
            editor.events.record.eventValue = static_cast<std::int16_t>(MenuCommand::Exit);
        }
        CallerOutput output = caller.output();
        output.key = 0;
        caller.setOutput(output);
    }

    if (exits || EditorEventLoop() == LoopEnd::Exit) ShutDown();
    if (caller.hasAreas()) ReportEndOfTurn(caller);
    return Result::Ok;
}

/// Set for as long as a call of the editor runs. Calls do not nest: the editor calls only the runtime.
bool atWork = false;

class AtWork {
public:
    AtWork() { atWork = true; }
    ~AtWork() { atWork = false; }
    AtWork(const AtWork&) = delete;
    AtWork& operator=(const AtWork&) = delete;
};

}  // namespace

bool IsEditorAtWork() {
    return atWork;
}

Result RunPanelEditor(const CallBlock& caller) {
    const AtWork working;
    TakeCallBlock(caller);
    const Result result = RunCall(caller);
    // The program's block is its own again.
    Editor().caller = CallBlock();
    return result;
}

int EditorMain(int argc, char** argv) {
    EditorState& editor = Editor();
    if (argc > 1) editor.callerFileName = std::string(argv[1]).substr(0, kLongestFileName);
    if (argc > 2) editor.callerPanel = Name(argv[2]);
    static_cast<void>(RunPanelEditor(CallBlock()));
    return 0;
}

}  // namespace editor
