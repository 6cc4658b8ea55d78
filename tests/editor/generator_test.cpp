// The "Generate COBOL" command of the main menu, on a panel that the editor has loaded from its file.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

/// The road test's panel, whose copybook the default template also writes without the editor.
class Generating : public EditorSession {
protected:
    // Also removes a ROAD.cpy left from before, so that one found after a run was written by that
    // run.
    Generating() {
        ShipEditorPanels();
        support::PutFile("road.pan", support::FileContents(support::BuildPath("tests/generator/road.pan")));
        support::PutFile("pld.cbx", support::FileContents(support::BuildPath("dist/pld.cbx")));
        ::DeleteFileA("ROAD.cpy");
        call.setFile("road.pan");
        call.name.panel = Name("ROAD");
    }

    /// File, Generate COBOL..., then whatever the template dialog needs.
    void generate(const std::function<void()>& inDialog) {
        // Call this last inside the lambda given to `run`, since it ends by clicking the main
        // window's close box. `inDialog` has to leave no dialog open; a question raised by the
        // closing is for the caller to answer afterwards.
        const HWND main = waitForMainWindow("PLD - road.pan");
        user.press({VK_MENU, 'F'});
        user.press({'G'});
        support::Require(support::WaitUntil([] { return WindowTitled("Generate COBOL") != nullptr; }),
                         "see the template dialog");
        inDialog();
        user.clickCloseBox(main);
    }

    EditorCall call;
};

TEST_F(Generating, WritesTheCopybookThatTheTemplateWritesWithoutTheEditor) {
    const EditorAnswer answer = run(call, [&] {
        generate([&] {
            // Taken before Enter, which closes the dialog.
            support::SaveScreenshot(WindowTitled("Generate COBOL"), "generate-dialog.bmp");
            // Enter accepts the template name that the dialog already shows.
            user.press({VK_RETURN});
        });
    });

    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.output.menuId, kExitCommand);
    // An assertion, so that a copybook that was not written ends the test before its contents are
    // compared.
    ASSERT_TRUE(support::FileExists("ROAD.cpy"));
    EXPECT_EQ(support::FileContents("ROAD.cpy"),
              support::FileContents(support::BuildPath("tests/generator/ROAD.cpy")));
    EXPECT_EQ(WindowTitled("Generating"), nullptr);
    // The blocks of the loops were given back.
    EXPECT_FALSE(support::FileExists("PLDgen.001"));
}

TEST_F(Generating, NamesTheUsersPanelFileAndNotTheEditorsOwn) {
    // The first line gives the output's name, the second its text. With road.pan open, $022
    // becomes road.pan and $001 becomes ROAD, hence the file road.pan.cpy holding "road.pan ROAD".
    support::PutFile("file.cbx", "$000$022.cpy\r\n$022 $001\r\n");
    const EditorAnswer answer = run(call, [&] {
        generate([&] {
            user.press({VK_HOME});
            // Home, then Shift+End, selects the name already in the field, so that typing replaces
            // it.
            user.press({VK_SHIFT, VK_END});
            user.type("file.cbx\r");
        });
    });
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(support::FileContents("road.pan.cpy"), "road.pan ROAD\r\n");
}

TEST_F(Generating, SpeaksOfTheChosenFieldAndOfTheMenuAsItIsDesigned) {
    // The $009 line yields CUSTOMER, the chosen field. The three marks after it yield 2, the eight
    // characters $menu000 and the five of ~File, all from a menu that is not in the file yet.
    support::PutFile("menu.cbx", "$000menu.cpy\r\n$009\r\n$054N0(2) $054C0(8) $054VA8(5)\r\n");
    const EditorAnswer answer = run(call, [&] {
        const HWND main = waitForMainWindow("PLD - road.pan");
        // A new menu, not yet saved, and the field CUSTOMER chosen.
        user.click(ToolPoint("Menu"));
        HWND menuEditor = nullptr;
        support::Require(support::WaitUntil([&] {
                             menuEditor = WindowTitled("Menu");
                             // A child window can bear the title "Menu" too, so the wait goes on
                             // until the one found is not a child.
                             return menuEditor != nullptr &&
                                    (::GetWindowLongA(menuEditor, GWL_STYLE) & WS_CHILD) == 0;
                         }),
                         "see the menu editor");
        user.click(WindowTitled("&OK"));
        // Waits on the handle, as the title alone could still match another window.
        support::Require(support::WaitUntil([&] { return !::IsWindow(menuEditor); }),
                         "see the menu editor closed");
        // The middle of column 14, row 1: x is 14 * 8 + 4 = 116 and y is 16 + 8 = 24. The field
        // has to be chosen before the command runs.
        user.click(support::ScreenPoint(DesignSurfaceIn(main), 14 * 8 + 4, 1 * 16 + 8));
        generate([&] {
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("menu.cbx\r");
        });
        // The new menu is unsaved, so the close click at the end of `generate` raises this
        // question.
        user.answerMessageBox("Exit current panel", IDNO);
    });
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(support::FileContents("menu.cpy"), "CUSTOMER\r\n2 $menu000 ~File\r\n");
}

TEST_F(Generating, TakesATemplatePickedWithF2) {
    support::PutFile("picked.cbx", "$000picked.cpy\r\n$001\r\n");
    library.setOptions("PLDCDB=1");
    const EditorAnswer answer = run(call, [&] {
        generate([&] {
            user.press({VK_F2});
            support::Require(support::WaitUntil([] { return WindowTitled("Open file") != nullptr; }),
                             "see the file list");
            user.type("picked.cbx\r");
            // Enter in the list only picks the template. The list must be closed before the next
            // Enter, which is meant for the template dialog and starts the run.
            support::Require(support::WaitUntil([] { return WindowTitled("Open file") == nullptr; }),
                             "see the file list close");
            user.press({VK_RETURN});
        });
    });
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(support::FileContents("picked.cpy"), "ROAD\r\n");
}

TEST_F(Generating, RunsNothingWhenTheDialogIsCancelledAndTellsOfATemplateThatIsNotThere) {
    EditorAnswer answer = run(call, [&] { generate([&] { user.press({VK_ESCAPE}); }); });
    EXPECT_EQ(answer.result, 0);
    EXPECT_FALSE(support::FileExists("ROAD.cpy"));

    // Runs the same call again. No ROAD.cpy exists at this point, so the last check covers this
    // run as well.
    answer = run(call, [&] {
        generate([&] {
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type("missing.cbx\r");
            EXPECT_EQ(user.answerMessageBox("missing.cbx"), "Cannot open template file");
        });
    });
    // The user is told of the absent template in a message box; the caller still gets 0.
    EXPECT_EQ(answer.result, 0);
    EXPECT_FALSE(support::FileExists("ROAD.cpy"));
}

}  // namespace
}  // namespace editor
