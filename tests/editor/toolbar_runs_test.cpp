// The designed panel's toolbar in the windows in which the panel is tried out and placed: above the panel,
// as a program will show it.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

class ToolbarRuns : public EditorSession {
protected:
    /// A new panel in a new designs.pan, with an entry field, and a toolbar with a push button ("Ok") on
    /// it; the panel is edited again afterwards. Answers the main window.
    HWND startPanelWithToolbar() {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 2 * kCellHeight + 8));
        ChooseMenu(user, 'I', 'e');
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        ChooseMenu(user, 'T', 'c');
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        user.click(support::ScreenPoint(bar, 40, 8));
        ChooseMenu(user, 'I', 'b');
        user.press({VK_F3});
        user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 4 * kCellHeight + 8));
        return main;
    }
    /// The window that a command of the main window opened for the panel.
    static HWND AwaitShown(HWND main) {
        HWND shown = nullptr;
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the panel's window");
        return shown;
    }
    static void AwaitClosed(HWND shown) {
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the panel's window closed");
    }

    EditorCall call;
};

TEST_F(ToolbarRuns, TheTestRunShowsTheToolbarAboveThePanel) {
    ShipEditorPanels();
    call.setFile("designs.pan");
    RECT client{};
    bool buttonShown = false;
    run(call, [&] {
        const HWND main = startPanelWithToolbar();
        user.press({VK_CONTROL, 'T'});
        const HWND shown = AwaitShown(main);
        buttonShown = support::WaitUntil([&] { return support::ShowsControlText(shown, "Ok"); });
        ::GetClientRect(shown, &client);
        support::SaveScreenshot(shown, "test-run-toolbar.bmp");
        user.press({VK_RETURN});
        AwaitClosed(shown);
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    EXPECT_TRUE(buttonShown) << "the toolbar's button";
    EXPECT_EQ(client.right, 78 * kCellWidth) << "the panel's own width";
    EXPECT_EQ(client.bottom, 21 * kCellHeight + 32) << "the panel's own height, and the toolbar's above it";
}

TEST_F(ToolbarRuns, ThePlacingWindowShowsTheToolbarAndGivesThePanelThePlaceOfTheWholeWindow) {
    ShipEditorPanels();
    call.setFile("designs.pan");
    RECT before{}, after{};
    bool buttonShown = false;
    run(call, [&] {
        const HWND main = startPanelWithToolbar();
        ChooseMenu(user, 'P', 'w');
        const HWND shown = AwaitShown(main);
        buttonShown = support::WaitUntil([&] { return support::ShowsControlText(shown, "Ok"); });
        support::SaveScreenshot(shown, "place-toolbar.bmp");
        before = support::ScreenRectOf(shown);
        // Its top left corner, 28 cells to the right and 9 down: 50 by 12 cells are left.
        user.drag({before.left + 1, before.top + 1}, {before.left + 1 + 28 * 8, before.top + 1 + 9 * 16});
        user.waitUntilIdle();
        after = support::ScreenRectOf(shown);
        user.press({VK_ESCAPE});
        AwaitClosed(shown);
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    EXPECT_TRUE(buttonShown) << "the toolbar's button";
    EXPECT_EQ(after.left - before.left, 28 * 8);
    const runtime::PanelGeometry saved = StoredGeometry("designs.pan", Name("ORDERS"));
    EXPECT_EQ(saved.width, 50);
    EXPECT_EQ(saved.height, 12);
    // The place of the window with its toolbar, not that of the panel's part of it below the toolbar.
    EXPECT_EQ(saved.row, 12 + (after.top - before.top) / 4) << "rows of 4 pixels";
    EXPECT_EQ(saved.column, 4 + (after.left - before.left) / 2) << "columns of 2 pixels";
}

}  // namespace
}  // namespace editor
