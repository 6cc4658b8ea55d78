#include <windows.h>

#include <gtest/gtest.h>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

class FilePickers : public EditorSession {
protected:
    FilePickers() {
        ShipEditorPanels();
        // The editor's own dialogs, which the test can answer as a user would.
        library.setOptions("PLDCDB=1");
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "other.pan");
    }
};

TEST_F(FilePickers, TheNewFileDialogTakesInputAgainAfterTheUserKeepsAnExistingFileClosed) {
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        // Ended by its key, then by its button.
        for (const bool byButton : {false, true}) {
            SCOPED_TRACE(byButton ? "Cancel button" : "Esc");
            ChooseMenu(user, 'F', 'n');
            const HWND dialog = support::AwaitWindowTitled("New file");
            user.type("other.pan\r");
            EXPECT_EQ(user.answerMessageBox("New file", IDCANCEL), "File already exists");
            user.waitUntilIdle();
            EXPECT_EQ(WindowTitled("New file"), dialog) << "the dialog asks again";
            EXPECT_EQ(user.activeWindow(), dialog);
            EXPECT_TRUE(::IsChild(dialog, user.focus()));
            if (byButton)
                user.click(::FindWindowExA(dialog, nullptr, nullptr, "Cancel"));
            else
                user.press({VK_ESCAPE});
            support::Require(support::WaitUntil([] { return WindowTitled("New file") == nullptr; }),
                             "see the new file dialog closed");
            EXPECT_EQ(WindowTitled("PLD - designs.pan"), main) << "the user's file is still open";
        }
        user.clickCloseBox(main);
    });
    EXPECT_EQ(support::ReadStoredFile("other.pan").flaws, "");
}

}  // namespace
}  // namespace editor
