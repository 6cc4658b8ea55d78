#include "editor/generator/generate_command.h"

#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/pickers/file_pickers.h"
#include "editor/windows/editor_windows.h"
#include "generator/generate.h"
#include "generator/panel_model.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_list.h"

namespace editor {
namespace {

namespace key = runtime::key;

void CloseDialogWindow(const Name& panel) {
    IssueWithName(FunctionCode::SelectWindow, panel);
    Issue(FunctionCode::CloseWindow);
}

/// Offers the files of the extension "cbx"; the chosen one's name goes into the dialog's entry field.
void PickTemplate(std::span<char> entry) {
    std::string name(common::Trimmed(std::string_view(entry.data(), entry.size())));
    if (PickFile(name, "cbx", PickMode::NameOnly | PickMode::KeepDirectory) == DialogEnd::Accepted)
        common::CopyPadded(entry, name);
}

/// Enter or Esc, the keys that end "$generat". Enter takes the typed name as the template of this and
/// later runs.
runtime::KeyCode ChooseTemplateDialog() {
    RedisplayWorkPanel();
    DialogBlock<sizeof(TemplateDialogValues)> dialog(names::kTemplateDialog);
    common::CopyPadded(dialog.values, generator::TemplateName());
    for (;;) {
        Issue(FunctionCode::ConversePanel, dialog);
        dialog.options.open = runtime::OpenOption::None;
        if (dialog.record.key == key::kEnter) {
            generator::SetTemplateName(std::string_view(dialog.values.data(), dialog.values.size()));
            break;
        }
        if (dialog.record.key == key::kEscape) break;
        if (dialog.record.key == key::kF2) {
            PickTemplate(dialog.values);
            // The picker's window has closed, which left another one current: the dialog goes on in its own.
            IssueWithName(FunctionCode::ActivateWindow, names::kTemplateDialog);
        }
    }
    CloseDialogWindow(names::kTemplateDialog);
    return dialog.record.key;
}

/// The work window's option letter: while it is set, the runtime draws nothing of the panels that the
/// run changes.
void SetWorkWindowFlag(runtime::ShowMode mode) {
    WindowBlock window = FetchWindow(Editor().workWindow);
    if (window.returnCode != 0) return;
    window.definition.show = mode;
    Issue(FunctionCode::SetWindowDef, window);
}

/// Tells and asks in the editor's message box, and shows the target and its lines in "$genpanl", which
/// displays and returns at once.
class EditorHost : public generator::Host {
public:
    EditorHost() {
        progress_.control.wait = runtime::WaitMode::NoInput;
        showProgress("", 0);
    }

    void tell(std::string_view text, std::string_view title) override {
        EditorMessageBox(text, title, {.icon = BoxIcon::Stop});
    }

    bool ask(std::string_view text, std::string_view title) override {
        return EditorMessageBox(text, title, {.icon = BoxIcon::Stop, .buttons = BoxButtons::NoYes}) ==
               BoxAnswer::Yes;
    }

    void showProgress(std::string_view target, int lineCount) override {
        if (progress_.options.open == runtime::OpenOption::None)
            IssueWithName(FunctionCode::ActivateWindow, names::kProgressPanel);
        common::CopyPadded(progress_.values, generator::ProgressValues(target, lineCount));
        Issue(FunctionCode::ConversePanel, progress_);
        progress_.options.open = runtime::OpenOption::None;
        ActivateWorkWindow();
    }

private:
    DialogBlock<sizeof(ProgressPanelValues)> progress_{names::kProgressPanel};
};

/// The edited panel as the generator sees it. Its toolbar is the one being designed beside it, or else
/// the one stored in the user's file, which is loaded for the run and removed afterwards.
class EditedPanelModel : public generator::RuntimePanelModel {
public:
    using RuntimePanelModel::RuntimePanelModel;

    ~EditedPanelModel() override {
        if (!loadedToolbar_) return;
        SelectWorkWindow();
        IssueWithName(FunctionCode::RemovePanel, *loadedToolbar_);
        IssueWithName(FunctionCode::SelectPanel, Editor().editedPanel);
    }

protected:
    /// The menu as it is being designed, saved or not.
    generator::RecordBytes menuRecord() override {
        const DesignedMenu& designed = PanelMenu();
        if (!designed.hasMenu) return {};
        const MenuBlock::Header& header = designed.block.header;
        const std::size_t length =
            std::size_t{header.length} + header.numbers + header.letters + header.items;
        const common::ConstBytes record =
            common::Slice(common::BytesOf(designed.block), sizeof designed.block.returnCode, length);
        return {record.begin(), record.end()};
    }

    runtime::Panel findToolbar(const Name& toolbar) override {
        if (const runtime::Window designed{Editor().toolbarWindowId}; designed)
            if (const runtime::Panel found = runtime::FindPanel(designed, toolbar)) return found;
        if (const runtime::Panel found = runtime::FindPanel(mainPanel().owner(), toolbar)) return found;
        if (OpenPanelFileForWrite() != FileOpening::Open) return {};
        const runtime::Panel loaded = RuntimePanelModel::findToolbar(toolbar);
        ReopenEditorPanelFile();
        if (loaded) loadedToolbar_ = toolbar;
        return loaded;
    }

private:
    std::optional<Name> loadedToolbar_;
};

/// One run on the edited panel, with its own header values in place of the working ones.
void GenerateFromTemplate() {
    EditorState& editor = Editor();
    RedisplayWorkPanel();
    EditorHost host;
    SetWorkWindowFlag(runtime::ShowMode::NoSystemWindow);

    FetchPanelDefinition();
    ApplyDesignedPanelHeader(editor.panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
    {
        // Outside its loops the template speaks of the field that is chosen in the editor.
        const runtime::CurrentObjectsKeeper keeper;
        if (editor.currentObject > 0) std::ignore = runtime::SelectField(editor.currentObject);
        EditedPanelModel model(runtime::CurrentPanel());
        // The editor's own file is the current one while its dialogs are shown.
        static_cast<void>(generator::GenerateFromTemplate(host, model, editor.panelFileName));
    }
    FetchPanelDefinition();
    ApplyWorkPanelHeader(editor.panel);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);

    CloseDialogWindow(names::kProgressPanel);
    SetWorkWindowFlag(runtime::ShowMode::Normal);
    ActivateWorkWindow();
}

}  // namespace

void GenerateCommand() {
    if (ChooseTemplateDialog() == key::kEnter)
        GenerateFromTemplate();
    else
        // Closing the dialog made the first remaining window current, which need not be one of the
        // editor's own that it waits in.
        ActivateWorkWindow();
}

}  // namespace editor
