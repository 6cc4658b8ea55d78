// "$openpan": the panels of the user's file, of which the user picks one to open.
#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/entry/editor_state.h"
#include "editor/tree/panel_contents.h"

namespace editor {
namespace {

namespace key = runtime::key;

const Name kOpenDialog{"$openpan"};
/// The list's name column, in which a row is picked.
constexpr runtime::FieldId kListField = 2;

/// The list row last chosen, from 1; 0 after the panel file changes.
struct {
    // Counted from 1 like the runtime's field occurrences, so the panel it stands for is at index
    // `row - 1`.
    std::int16_t row = 0;
    std::string file;
} openDialog;

}  // namespace

DialogEnd ChoosePanelToOpen(Name& name) {
    EditorState& editor = Editor();
    if (OpenPanelFileForWrite(WhenNoFile::PickToOpen) != FileOpening::Open) return DialogEnd::Cancelled;
    // A remembered row means something only for the file it was chosen in. Another file name
    // resets it to 0 and is remembered in its place.
    if (openDialog.file != editor.panelFileName) openDialog = {0, editor.panelFileName};
    const std::vector<ListedPanel> panels = ListPanels(OpenPanelValues::kRows);
    ReopenEditorPanelFile();

    DialogBlock<sizeof(OpenPanelValues)> dialog(kOpenDialog);
    OpenPanelValues values;
    // Blanks first: rows past the last panel, and the typed name, then read as blank and not as
    // leftover bytes.
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    for (std::size_t row = 0; row < panels.size(); ++row) {
        values.rows[row].name = panels[row].name;
        common::CopyPadded(values.rows[row].description, panels[row].description);
    }
    common::Store(common::BytesOf(dialog.values), 0, values);
    // Puts the cursor back on the row chosen last time; with 0 the record keeps its own starting
    // place.
    if (openDialog.row > 0) {
        dialog.record.next.id = kListField;
        dialog.record.next.occurrence = openDialog.row;
    }
    Issue(FunctionCode::ConversePanel, dialog);

    DialogEnd end = DialogEnd::Cancelled;
    const runtime::KeyCode ending = dialog.record.key;
    if (ending == key::kEnter || ending == runtime::event::kDoubleClick) {
        const auto chosen = common::Load<OpenPanelValues>(common::BytesOf(dialog.values));
        const runtime::FieldPlace& ended = dialog.record.ended;
        const int row = ended.occurrence;
        // Any column from the list's on counts, but only on a filled row. With 3 panels, row 3
        // takes `rows[2]`, while row 4 falls through to the typed name.
        const bool onList = ended.id >= kListField && row >= 1 && row <= static_cast<int>(panels.size());
        if (onList) {
            name = chosen.rows[static_cast<std::size_t>(row - 1)].name;
            openDialog.row = static_cast<std::int16_t>(row);
        } else {
            name = chosen.typed;
        }
        // Enter with nothing typed and no filled row under the cursor still counts as cancelled.
        if (!name.isBlank()) end = DialogEnd::Accepted;
    }
    // Reached by every ending key, so the window is closed whether or not a panel was chosen.
    IssueWithName(FunctionCode::SelectWindow, kOpenDialog);
    Issue(FunctionCode::CloseWindow);
    return end;
}

}  // namespace editor
