// The panel menu's test run and window placing, and deleting a panel from the user's file.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <string>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/input.h"

namespace editor {
namespace {

// Drives the real editor through its windows with simulated keys and mouse, then checks what ended
// up in designs.pan. The fixture covers the steps that the tests share: starting a run from the
// design surface, ending it with Enter, and doing both around a callback for a panel already
// stored. Each test first ships the editor's panels and prepares the user's file, then acts inside
// the callback given to run. What the windows showed is copied to variables outside that callback,
// and the stored file is read back once the editor has closed.
class PanelCommands : public EditorSession {
protected:
    /// Clicks MAIN's design surface and starts the test run; answers the window that the panel runs in.
    HWND startTestRun(HWND main) {
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        // Cells are 8 by 16 pixels here, so this is the point (20, 40), the middle of the cell two
        // columns and two rows in from the corner.
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        user.press({VK_CONTROL, 'T'});
        HWND shown = nullptr;
        // The condition assigns as it polls, so that shown holds the window found by the last try.
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the panel run");
        return shown;
    }

    /// Ends the run with Enter, and waits until its window is gone.
    void endTestRun(HWND shown) {
        user.press({VK_RETURN});
        // A window that is hidden but still exists counts as ended too, so the handle may outlive
        // the run.
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the run end");
    }

    /// Opens PANEL of designs.pan, tries it out with DURING done in its run, and closes the editor.
    void tryOutStoredPanel(const Name& panel, const std::function<void(HWND shown)>& during) {
        EditorCall call;
        call.setFile("designs.pan");
        // The panel must already be in the file. With both named, the editor opens straight on it,
        // and no question about creating the file is answered here.
        call.name.panel = panel;
        run(call, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            const HWND shown = startTestRun(main);
            // The window handle is good only for this call: the run is ended right after it, so a
            // callback has to copy out whatever is checked later.
            during(shown);
            endTestRun(shown);
            user.clickCloseBox(main);
        });
    }
};

TEST_F(PanelCommands, TestRunShowsThePanelInAWindowOfItsOwnSizeAndLeavesItAsItWas) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    RECT client{};
    run(call, [&] {
        // The file is not there yet, and Yes lets the editor create it.
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        // The menu puts a field at the cell clicked just before; it is the panel's first and is
        // read back below by the id 1.
        user.press({VK_MENU, 'I'});
        user.type("e");
        user.waitUntilIdle();

        const HWND shown = startTestRun(main);
        ::GetClientRect(shown, &client);
        support::SaveScreenshot(shown, "test-run.bmp");
        // The typing goes into the running panel, before the save, so that any text carried back
        // into the design would reach the file and show in the last check.
        user.type("typed");
        endTestRun(shown);
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    // 78 columns of 8 pixels make 624, and 21 rows of 16 make 336. The client area is compared,
    // which leaves out the frame and title bar.
    EXPECT_EQ(client.right, 78 * 8) << "the panel's own width";
    EXPECT_EQ(client.bottom, 21 * 16) << "and height";

    ShippedRuntime reader("kv3local");
    // A fatal failure inside a helper only leaves the helper; this wrapper ends the test as well,
    // so nothing below reads a panel that was not loaded.
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    FieldWorkBlock field;
    field.clearTexts();
    // The id selects which field the call describes, so it is set before the call.
    field.layout.head.id = 1;
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(field.textLengths()[static_cast<std::size_t>(runtime::FieldText::Value)], 0)
        << "what was typed in the run is not kept";
}

TEST_F(PanelCommands, TestRunOfAPanelWithoutReturnKeysStaysOpenUnderItsTitleCutToTheWindows) {
    ShipEditorPanels();
    std::string title;
    // Ten pieces of 10 characters ("Title 0...") and five of 11 ("Title 10...") make 155, which
    // the resize cuts to 150. The numbers make each stretch of the title different, so a cut at
    // the wrong place shows.
    for (int tens = 0; tens < 15; ++tens) title += "Title " + std::to_string(tens) + "...";
    title.resize(150, '.');
    StoredPanelWriter file;
    ASSERT_NO_FATAL_FAILURE(file.start(
        "designs.pan", Name("TITLED"),
        {.width = 40, .height = 10, .titleRows = 1, .cellWidth = kCellWidth, .cellHeight = kCellHeight},
        title));
    ASSERT_NO_FATAL_FAILURE(file.finish());

    std::string shownTitle;
    // The title is read during the run, while its window still exists.
    tryOutStoredPanel(Name("TITLED"), [&](HWND shown) { shownTitle = support::TextOf(shown); });
    EXPECT_EQ(shownTitle, title.substr(0, WindowBlock::kTitleRoom));
}

TEST_F(PanelCommands, PlacingTheWindowGivesThePanelTheSizeAndPlaceThatTheUserLeftItIn) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    // Both are filled while the window is open and compared after the editor has closed.
    RECT before{}, after{};
    run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        ChooseMenu(user, 'P', 'w');
        HWND shown = nullptr;
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the window to place");
        support::SaveScreenshot(shown, "place-window.bmp");
        before = support::ScreenRectOf(shown);
        // Its top left corner, 28 cells to the right and 9 down: 50 by 12 cells are left.
        user.drag({before.left + 1, before.top + 1}, {before.left + 1 + 28 * 8, before.top + 1 + 9 * 16});
        // The rectangle is measured only once the drag has been worked off; earlier it could still
        // be the old one.
        user.waitUntilIdle();
        after = support::ScreenRectOf(shown);
        // Esc closes the placing window, yet the size and place reached by the drag are expected
        // to be kept.
        user.press({VK_ESCAPE});
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the window closed");
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    const runtime::PanelGeometry geometry = StoredGeometry("designs.pan", "ORDERS");
    // The new panel starts at 78 by 21 cells: 78 - 28 = 50 columns and 21 - 9 = 12 rows.
    EXPECT_EQ(geometry.width, 50);
    EXPECT_EQ(geometry.height, 12);
    // Without a move the two checks below would pass on the starting place alone.
    EXPECT_GT(after.top, before.top) << "the window was moved as well";
    // The expected place is the starting row 12 and column 4 plus the distance measured on screen.
    // A move of exactly 144 pixels down and 224 across would give row 12 + 36 = 48 and column 4 +
    // 112 = 116.
    EXPECT_EQ(geometry.row, 12 + (after.top - before.top) / 4) << "rows of 4 pixels";
    EXPECT_EQ(geometry.column, 4 + (after.left - before.left) / 2) << "columns of 2 pixels";
}

TEST_F(PanelCommands, AStoredPanelPlacedAnewIsAChangeThatTheExitOffersToSave) {
    ShipEditorPanels();
    {
        // Its library goes before the saved panel is read, which would otherwise find this copy.
        StoredPanelWriter file;
        ASSERT_NO_FATAL_FAILURE(file.start("designs.pan", Name("PLACED"), 40, 10));
        ASSERT_NO_FATAL_FAILURE(file.finish());
    }
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("PLACED");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        ChooseMenu(user, 'P', 'w');
        HWND shown = nullptr;
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the window to place");
        const RECT before = support::ScreenRectOf(shown);
        // Its top left corner, 10 cells to the right: 30 cells are left.
        user.drag({before.left + 1, before.top + 1}, {before.left + 1 + 10 * 8, before.top + 1});
        user.waitUntilIdle();
        user.press({VK_ESCAPE});
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the window closed");
        user.clickCloseBox(main);
        // Placing is the only change made, so this question appears only if the editor counts it
        // as one.
        user.answerMessageBox("Exit current panel", IDYES);
    });
    EXPECT_EQ(StoredGeometry("designs.pan", "PLACED").width, 30);
}

/// The text of the first item of a window's menu bar; empty when it has none.
std::string FirstMenuItem(HWND window) {
    const HMENU bar = ::GetMenu(window);
    // The count is -1 on failure, which is treated like an empty bar.
    if (bar == nullptr || ::GetMenuItemCount(bar) <= 0) return "";
    std::array<char, 64> text{};
    ::GetMenuStringA(bar, 0, text.data(), static_cast<int>(text.size()), MF_BYPOSITION);
    // The buffer starts zeroed, so a failed call gives an empty string; a longer text is cut to 63
    // characters.
    return text.data();
}

TEST_F(PanelCommands, TheTestRunAndThePlacingWindowShowThePanelsMenu) {
    ShipEditorPanels();
    // ORDERS has the menu MAINMENU, "~File" with "~Open" under it, and a toolbar.
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
    std::string runMenu, placingMenu;
    bool chosen = false;
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        HWND shown = startTestRun(main);
        // A timeout is let pass: runMenu then stays empty, the run is still ended and the editor
        // closed, and the check at the end reports it.
        static_cast<void>(support::WaitUntil([&] { return !(runMenu = FirstMenuItem(shown)).empty(); }));
        support::SaveScreenshot(shown, "test-run-menu.bmp");
        // The menu's item ends the run, as a program's choice of it ends the conversation.
        if (!runMenu.empty()) {
            user.press({VK_MENU, 'F'});
            user.type("o");
            chosen = support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); });
        }
        // Enter is the fallback when the menu did not end the run. Either way the run's window is
        // gone before the next search, which could otherwise take it for the placing window.
        if (!chosen) endTestRun(shown);

        ChooseMenu(user, 'P', 'w');
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the window to place");
        static_cast<void>(support::WaitUntil([&] { return !(placingMenu = FirstMenuItem(shown)).empty(); }));
        support::SaveScreenshot(shown, "place-window-menu.bmp");
        user.press({VK_ESCAPE});
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the window closed");
        user.clickCloseBox(main);
    });
    // The tilde that marks the mnemonic in the stored menu appears as an ampersand in the Windows
    // menu.
    EXPECT_EQ(runMenu, "&File");
    EXPECT_TRUE(chosen) << "File, Open ends the run";
    EXPECT_EQ(placingMenu, "&File");
}

std::atomic<int> helpShown = 0;

// Stands in for WinHelpA, so it has the same signature and reports success without opening
// anything. HELP_QUIT closes help and is therefore not counted.
BOOL WINAPI CountHelp(HWND, LPCSTR, UINT command, ULONG_PTR) {
    if (command != HELP_QUIT) ++helpShown;
    return TRUE;
}

TEST_F(PanelCommands, TestRunShowsNoHelpForThePanelsHelpKey) {
    ShipEditorPanels();
    // The file that the panel's help key would otherwise open: the editor's, whose panels came first.
    support::PutFile("pld.hlp", "help");
    StoredPanelWriter file;
    ASSERT_NO_FATAL_FAILURE(file.start("designs.pan", Name("HELPED"),
                                       {.width = 40,
                                        .height = 10,
                                        .helpKey = runtime::key::kF1,
                                        .cellWidth = kCellWidth,
                                        .cellHeight = kCellHeight}));
    ASSERT_NO_FATAL_FAILURE(file.finish());
    // The patch has to be in place before the editor runs and stay alive until the run is over, so
    // it belongs to the whole test and not to the callback.
    const support::ImportPatch patch(library.module(), "WinHelpA", CountHelp);

    tryOutStoredPanel(Name("HELPED"), [&](HWND) { user.press({VK_F1}); });
    EXPECT_EQ(helpShown, 0);
}

TEST_F(PanelCommands, DeletingAPanelTakesItsMenuButLeavesItsToolbarAndStartsANewPanel) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.press({VK_MENU, 'F'});
        user.type("d");
        // The answer returns the text of the box, which is compared along with pressing Yes.
        EXPECT_EQ(user.answerMessageBox("Delete", IDYES), "Are you sure?");
        support::Require(support::WaitUntil([&] { return DesignSurfaceIn(main) != nullptr; }),
                         "see a new panel");
        user.clickCloseBox(main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("ORDERS"), 0u);
    EXPECT_EQ(stored.members.count("MAINMENU"), 0u) << "its menu goes with it";
    EXPECT_EQ(stored.members.count("$tbar001"), 1u) << "a toolbar may serve other panels";
    // A panel that was not chosen must survive the deletion.
    EXPECT_EQ(stored.members.count("INVOICE"), 1u);
}

}  // namespace
}  // namespace editor
