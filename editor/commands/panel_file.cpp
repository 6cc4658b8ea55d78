#include "editor/commands/panel_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/file_names.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/objecttext/object_text.h"
#include "editor/pickers/file_pickers.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/surface/design_surface.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/object_tree.h"
#include "editor/tree/panel_contents.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/fields/table/program_layout.h"

namespace editor {
namespace {

namespace key = runtime::key;

constexpr std::string_view kEditorPanelFile = "pld.pan";
constexpr std::string_view kPanelFileExtension = "pan";

constexpr BoxStyle kQuestion{.icon = BoxIcon::Question, .buttons = BoxButtons::YesNo};
constexpr BoxStyle kWarning{.icon = BoxIcon::Exclamation};
constexpr BoxStyle kStopOrGoOn{.icon = BoxIcon::Stop, .buttons = BoxButtons::Ok, .withCancel = true};

Result OpenFileBlock(FunctionCode code, std::string_view name, FileBlock::Access access) {
    FileBlock& block = Editor().file;
    block = {};
    block.access = access;
    common::CopyPadded(block.name, name);
    return Call(code, block);
}

/// Letters, digits and hyphens, and after a blank only blanks: what a COBOL program can name.
bool IsCobolName(const Name& name) {
    const std::string_view text = name.whole();
    const std::string_view used = text.substr(0, text.find(' '));
    const bool blanksAfter = text.find_first_not_of(' ', used.size()) == std::string_view::npos;
    return blanksAfter && std::ranges::all_of(used, [](char letter) {
               return common::IsDigit(letter) || letter == '-' || (letter >= 'A' && letter <= 'Z') ||
                      (letter >= 'a' && letter <= 'z');
           });
}

/// Makes the user's file current, to be written into. False, after saying why, when it cannot be opened or
/// may only be read; the editor's own file is then current again.
bool OpenUserFileToWrite(std::string_view title, WhenNoFile whenNoFile = WhenNoFile::Fail) {
    if (OpenPanelFileForWrite(whenNoFile) != FileOpening::Open) return false;

    const runtime::PanelFile* const file = runtime::CurrentPanelFile();
    if (file != nullptr && file->mode().writable) return true;
    ReopenEditorPanelFile();
    EditorMessageBox("The panel file is read-only: nothing can be written into it", title, kWarning);
    return false;
}

/// Asks for the name under which a panel is to be saved.
DialogEnd NamePanelDialog(Name& name, SaveKind kind) {
    constexpr std::string_view kTitle = "New panel";
    const WhenNoFile whenNoFile =
        kind == SaveKind::SaveAs ? WhenNoFile::PickToSaveInto : WhenNoFile::PickToOpen;
    if (OpenPanelFileForWrite(whenNoFile) != FileOpening::Open) return DialogEnd::Cancelled;
    ReopenEditorPanelFile();

    DialogBlock<sizeof(NameDialogValues)> dialog(names::kNameDialog);
    DialogEnd end = DialogEnd::Cancelled;
    for (;;) {
        Issue(FunctionCode::ConversePanel, dialog);
        dialog.options.open = runtime::OpenOption::None;
        if (dialog.record.key != key::kEnter) break;
        const Name typed = common::Load<NameDialogValues>(common::BytesOf(dialog.values)).name;
        dialog.record.next = {};
        if (typed.isBlank()) continue;
        if (!IsCobolName(typed) && EditorMessageBox("Invalid COBOL name may cause generator problems", kTitle,
                                                    kStopOrGoOn) != BoxAnswer::Ok)
            continue;
        const bool exists = UserFileHas(typed);
        ReopenEditorPanelFile();
        if (exists && EditorMessageBox("Panel already exists", kTitle, kStopOrGoOn) != BoxAnswer::Ok)
            continue;
        name = typed;
        end = DialogEnd::Accepted;
        break;
    }
    ReopenEditorPanelFile();
    IssueWithName(FunctionCode::SelectWindow, names::kNameDialog);
    Issue(FunctionCode::CloseWindow);
    return end;
}

/// The caller's areas are numbered in the order of the fields, from the start of each area.
void NumberProgramAreas() {
    SelectWorkWindow();
    const runtime::Panel panel = runtime::CurrentPanel();
    if (!panel) return;
    runtime::AssignProgramOffsets(panel, 0);
    runtime::AssignProgramNumbers(panel, 1);
}

/// A member of the user's file as it was before a save wrote it.
struct StoredMember {
    Name name;
    bool present = false;
    /// Empty when the member is absent, or is there but cannot be read: it is then left as it is.
    std::optional<common::ByteBuffer> data;
};

/// The member as the user's file holds it now.
StoredMember ReadStoredMember(const Name& name) {
    StoredMember member{.name = name};
    runtime::PanelFile* const file =
        OpenPanelFileForWrite() == FileOpening::Open ? runtime::CurrentPanelFile() : nullptr;
    if (file != nullptr && file->has(name)) {
        member.present = true;
        member.data = file->read(name);
    }
    ReopenEditorPanelFile();
    return member;
}

/// Puts the members back as they were, the last written first.
void PutBack(const std::vector<StoredMember>& members) {
    runtime::PanelFile* const file =
        OpenPanelFileForWrite() == FileOpening::Open ? runtime::CurrentPanelFile() : nullptr;
    for (auto member = members.rbegin(); file != nullptr && member != members.rend(); ++member) {
        if (!member->present)
            static_cast<void>(file->remove(member->name));
        else if (member->data)
            static_cast<void>(file->write(member->name, *member->data));
    }
    ReopenEditorPanelFile();
}

/// The names of the panel's menu and toolbar before a save, which may give them new numbers.
struct MemberNames {
    Name headerMenu;
    Name headerToolbar;
    Name menu;
    Name toolbar;
};

MemberNames NamesBeforeSave() {
    const EditorState& editor = Editor();
    SelectWorkWindow();
    FetchPanelDefinition();
    return {editor.panel.properties.menuName, editor.panel.properties.toolbar, PanelMenu().block.letters.name,
            ToolbarPanelName()};
}

/// After a failed save, whose members of new numbers the file does not keep: the panel, its menu and its
/// toolbar name the members that the file holds, as before the save.
void PutNamesBack(const MemberNames& names) {
    EditorState& editor = Editor();
    PanelMenu().block.letters.name = names.menu;
    TakeBackToolbarName(names.toolbar);
    SelectWorkWindow();
    FetchPanelDefinition();
    editor.panel.properties.menuName = names.headerMenu;
    editor.panel.properties.toolbar = names.headerToolbar;
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
}

/// Writes the panel's menu and toolbar, and last the panel, which names them: a program never finds the
/// panel without them. When one of them cannot be written, what was written before it is put back, and the
/// file holds what it held before the save.
bool WriteMembersAndPanel(const Name& name, bool isNew, bool renumber) {
    EditorState& editor = Editor();
    std::vector<StoredMember> written;
    const DesignedMenu& menu = PanelMenu();
    const StoredMember menuBefore = menu.hasMenu ? ReadStoredMember(menu.block.letters.name) : StoredMember{};
    // A panel is not written naming a menu or a toolbar that the file cannot have.
    if (!NameToolbarForSave(renumber) || !SavePanelMenu(renumber)) return false;
    // A menu given a new number takes one that the file lacks.
    if (menu.hasMenu)
        written.push_back(menu.block.letters.name == menuBefore.name
                              ? menuBefore
                              : StoredMember{.name = menu.block.letters.name});
    NumberProgramAreas();
    if (HasToolbar()) {
        SelectWorkWindow();
        FetchPanelDefinition();
        written.push_back(ReadStoredMember(editor.panel.properties.toolbar));
        if (!SaveToolbar(renumber)) {
            PutBack(written);
            return false;
        }
    }
    if (WritePanel(name, isNew) == Written::Yes) return true;
    PutBack(written);
    return false;
}

/// The same, and when the save fails, the work names its menu and toolbar as it did before.
bool WritePanelWithItsMembers(const Name& name, bool isNew, bool renumber) {
    const MemberNames before = NamesBeforeSave();
    if (WriteMembersAndPanel(name, isNew, renumber)) return true;
    PutNamesBack(before);
    return false;
}

}  // namespace

bool UserFileHas(const Name& name) {
    if (OpenPanelFileForWrite() != FileOpening::Open) return false;
    runtime::PanelFile* const file = runtime::CurrentPanelFile();
    return file != nullptr && file->has(name);
}

Written WritePanel(const Name& name, bool isNew) {
    EditorState& editor = Editor();
    FetchPanelDefinition();
    ApplyDesignedPanelHeader(editor.panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);

    const Name old = editor.editedPanel;
    // Without room for the copy the work panel is still the current one, and is not written in its place.
    const bool copied = !isNew || runtime::IsLoaded(CallWithName(FunctionCode::CopyPanel, name));
    if (isNew && copied) editor.editedPanel = name;
    const bool opened = copied && OpenPanelFileForWrite() == FileOpening::Open;
    SelectWorkWindow();
    const bool written = opened && Call(FunctionCode::WritePanel) == Result::Ok;
    ReopenEditorPanelFile();

    if (isNew && written) {
        SelectWorkWindow();
        Issue(FunctionCode::ClearWindow);
        LoadEditedPanel();
        FitWorkWindow();
        return Written::Yes;
    }
    if (isNew && !written) {
        // The work panel stays what it was, and nothing in the file has its new name.
        SelectWorkWindow();
        if (copied) IssueWithName(FunctionCode::RemovePanel, name);
        editor.editedPanel = old;
        IssueWithName(FunctionCode::SelectPanel, old);
    }
    {
        // The working values go back, whether or not the panel could be written: it is still being edited.
        FetchPanelDefinition();
        ApplyWorkPanelHeader(editor.panel);
        SelectWorkWindow();
        Issue(FunctionCode::SetPanelDef, editor.panel);
    }
    return written ? Written::Yes : Written::No;
}

FileOpening OpenEditorPanelFile() {
    if (OpenFileBlock(FunctionCode::OpenFile, kEditorPanelFile, FileBlock::Read) == Result::Ok)
        return FileOpening::Open;
    EditorMessageBox("Cannot open file", kEditorPanelFile, {.icon = BoxIcon::Stop});
    return FileOpening::Failed;
}

void ReopenEditorPanelFile() {
    static_cast<void>(OpenFileBlock(FunctionCode::OpenFile, kEditorPanelFile, FileBlock::Read));
}

FileOpening OpenPanelFileForWrite(WhenNoFile whenNoFile) {
    constexpr std::string_view kTitle = "Open file";
    const std::string& name = Editor().panelFileName;
    if (name.empty() && whenNoFile != WhenNoFile::Fail) {
        // The file picked becomes the user's, and is opened or created as below.
        const PickMode mode = whenNoFile == WhenNoFile::PickToSaveInto
                                  ? PickMode::PanelFile | PickMode::SaveAs
                                  : PickMode::PanelFile;
        std::string picked;
        if (PickFile(picked, kPanelFileExtension, mode) != DialogEnd::Accepted) return FileOpening::Failed;
    }
    if (name.empty()) return FileOpening::Failed;
    switch (OpenFileBlock(FunctionCode::OpenFile, name, FileBlock::Write)) {
        case Result::Ok: return FileOpening::Open;
        case Result::Failed:
            if (EditorMessageBox("File does not exist - create it?", kTitle, kQuestion) != BoxAnswer::Yes ||
                CheckFileExtension(name) != NameVerdict::Accepted)
                return FileOpening::Failed;
            // A directory that the runtime does not search is only warned of: the file is made all the same.
            if (const std::size_t last = name.rfind('\\'); last != std::string::npos)
                static_cast<void>(CheckSearchPath(name, last));
            if (OpenFileBlock(FunctionCode::CreatePanelFile, name, FileBlock::Write) == Result::Ok)
                return FileOpening::Open;
            EditorMessageBox("File cannot be created", kTitle, kWarning);
            return FileOpening::Failed;
        default:
            // A file that may only be read is opened all the same, for its panels to be looked at and
            // copied from; what would write into it says that it cannot.
            if (OpenFileBlock(FunctionCode::OpenFile, name, FileBlock::Read) == Result::Ok)
                return FileOpening::Open;
            EditorMessageBox("File cannot be opened", kTitle, kWarning);
            return FileOpening::Failed;
    }
}

FileOpening MakeUserPanelFile(const std::string& name) {
    EditorState& editor = Editor();
    CloseUserPanelFile();
    editor.panelFileName = name.substr(0, kLongestFileName);
    const FileOpening opening = OpenPanelFileForWrite();
    if (opening != FileOpening::Open) editor.panelFileName.clear();
    ReopenEditorPanelFile();
    FillPanelList();
    // Last: a title that names the file says that it is open and listed.
    UpdateMainTitle();
    return opening;
}

FileOpening CreateUserPanelFile(const std::string& name) {
    EditorState& editor = Editor();
    CloseUserPanelFile();
    editor.panelFileName = name.substr(0, kLongestFileName);
    const bool created =
        OpenFileBlock(FunctionCode::CreatePanelFile, editor.panelFileName, FileBlock::Write) == Result::Ok;
    if (!created) editor.panelFileName.clear();
    ReopenEditorPanelFile();
    FillPanelList();
    UpdateMainTitle();
    return created ? FileOpening::Open : FileOpening::Failed;
}

void CloseUserPanelFile() {
    EditorState& editor = Editor();
    if (editor.panelFileName.empty()) return;
    // Opening it to read makes it current, whether or not it takes writes.
    if (OpenFileBlock(FunctionCode::OpenFile, editor.panelFileName, FileBlock::Read) == Result::Ok)
        Issue(FunctionCode::CloseFile);
    editor.panelFileName.clear();
}

void NewOrOpenPanel(PanelChoice choice) {
    EditorState& editor = Editor();
    RedisplayWorkPanel();
    const Name old = editor.designedPanel;
    if (choice == PanelChoice::Open) {
        Name chosen = old;
        if (ChoosePanelToOpen(chosen) != DialogEnd::Accepted) return;
        editor.editedPanel = chosen;
    }
    if (choice == PanelChoice::New) editor.editedPanel = Name("");
    // What was selected on the old panel is nothing of the new one's.
    ClearSurfaceSelection();
    CloseToolbarWindows();
    PanelMenu() = {};
    SelectWorkWindow();
    Issue(FunctionCode::ClearWindow);
    SyncPanelInTree(old, old == names::kUnnamedPanel ? TreeSync::Drop : TreeSync::Closed);
    if (editor.editedPanel.isBlank()) editor.editedPanel = names::kUnnamedPanel;
    editor.designedPanel = editor.editedPanel;
    LoadEditedPanel();
    editor.designedPanel = editor.editedPanel;
    FitWorkWindow();
    if (const Name menu = editor.panel.properties.menuName;
        !menu.isBlank() && menu.whole().front() != '\0' && editor.designedPanel != names::kUnnamedPanel)
        LoadMenuIntoBlock(menu);
    if (const Name toolbar = editor.panel.properties.toolbar;
        !toolbar.isBlank() && toolbar.whole().front() != '\0') {
        SetToolbarName(toolbar);
        CreateToolbar();
    }
    SyncPanelInTree(editor.designedPanel, TreeSync::Open);

    editor.events.control.panelName = editor.editedPanel;
    editor.cursorRow = 0;
    editor.cursorColumn = 0;
    // The copy held for undo is of this panel from now on, never of the one that was edited before.
    TakeUndoSnapshot();
    editor.modified = false;
    editor.currentObject = kNoObject;
    ForgetCurrentObject();
    FillObjectText();
    ShowPanelName();
    RefreshPropertyList();
}

void DeletePanel() {
    EditorState& editor = Editor();
    constexpr std::string_view kTitle = "Delete";
    constexpr BoxStyle kSureOrNot{.icon = BoxIcon::Question, .buttons = BoxButtons::NoYes};
    if (EditorMessageBox("Are you sure?", kTitle, kSureOrNot) != BoxAnswer::Yes) return;
    const Name panel = editor.designedPanel;
    if (panel != names::kUnnamedPanel) {
        // Whatever is left undone leaves the panel as it is, in the file, the tree and the work window.
        if (!OpenUserFileToWrite(kTitle)) return;
        // A panel that the file does not hold, such as a new one that a program named, has nothing there
        // to delete: only the work goes, and a menu of the file that it names stays where it is.
        runtime::PanelFile* const file = runtime::CurrentPanelFile();
        const bool stored = file != nullptr && file->has(panel);
        // Its toolbar stays in the file: another panel may name it too. So may its menu, which another
        // panel can take in its properties; it goes only when no other panel of the file names it.
        SelectWorkWindow();
        FetchPanelDefinition();
        const Name menu = editor.panel.properties.menuName;
        const bool menuKept =
            !stored || menu.isBlank() || menu.whole().front() == '\0' || OtherPanelNamesMenu(menu, panel);
        const bool deleted = !stored || CallWithName(FunctionCode::DeleteMember, panel) == Result::Ok;
        const bool menuDeleted =
            !deleted || menuKept || CallWithName(FunctionCode::DeleteMember, menu) == Result::Ok;
        ReopenEditorPanelFile();
        if (!deleted) {
            EditorMessageBox("The panel could not be deleted", kTitle, kWarning);
            return;
        }
        if (!menuDeleted) EditorMessageBox("The panel's menu could not be deleted", kTitle, kWarning);
    }
    SyncPanelInTree(panel, TreeSync::Drop);
    editor.designedPanel = names::kUnnamedPanel;
    editor.modified = false;
    NewOrOpenPanel(PanelChoice::New);
}

DialogEnd ConfirmExitPanel() {
    EditorState& editor = Editor();
    RedisplayWorkPanel();
    if (!editor.modified) return DialogEnd::Accepted;
    const BoxStyle style{.icon = BoxIcon::Question, .buttons = BoxButtons::YesNo, .withCancel = true};
    switch (EditorMessageBox("Do you wish to save your work?", "Exit current panel", style)) {
        case BoxAnswer::Yes: return SavePanelCommand(SaveKind::Save);
        case BoxAnswer::Cancel: return DialogEnd::Cancelled;
        // The work is let go, but the mark stays until another panel takes its place: a command that is
        // then broken off leaves the panel as changed as it was.
        default: return DialogEnd::Accepted;
    }
}

DialogEnd SavePanelCommand(SaveKind kind) {
    EditorState& editor = Editor();
    RedisplayWorkPanel();

    // Without a file open, the user picks the one to save into first.
    const WhenNoFile whenNoFile =
        kind == SaveKind::SaveAs ? WhenNoFile::PickToSaveInto : WhenNoFile::PickToOpen;
    if (!OpenUserFileToWrite("Save panel", whenNoFile)) return DialogEnd::Cancelled;
    ReopenEditorPanelFile();
    const bool unnamed = editor.editedPanel == names::kUnnamedPanel;
    const bool isNew = unnamed || kind == SaveKind::SaveAs;
    Name name = editor.editedPanel;
    if (isNew && NamePanelDialog(name, kind) != DialogEnd::Accepted) return DialogEnd::Cancelled;
    if (OpenPanelFileForWrite() != FileOpening::Open) return DialogEnd::Cancelled;
    const bool newToFile = !UserFileHas(name);
    ReopenEditorPanelFile();
    if (!WritePanelWithItsMembers(name, isNew, isNew || newToFile)) {
        EditorMessageBox("The panel could not be saved", "Save panel", kWarning);
        return DialogEnd::Cancelled;
    }
    if (unnamed) SyncPanelInTree(names::kUnnamedPanel, TreeSync::Drop);
    if (kind == SaveKind::SaveAs && !unnamed) SyncPanelInTree(editor.designedPanel, TreeSync::Closed);
    editor.designedPanel = editor.editedPanel;
    SyncPanelInTree(editor.designedPanel, TreeSync::Open);
    editor.events.control.panelName = editor.editedPanel;
    TakeUndoSnapshot();
    editor.modified = false;
    ShowPanelName();
    RefreshPropertyList();
    return DialogEnd::Accepted;
}

}  // namespace editor
