// The toolbar of a designed panel, as the editor's user makes it and a program then meets it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/calls/blocks.h"
#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// The middle of a cell of a window whose cells are this many pixels.
POINT ScreenCell(HWND window, int row, int column, int width, int height) {
    // Rows and columns count from 0, and half a cell is added so that the point lies well inside
    // the cell. In cells of 8 by 16 pixels, row 2 and column 2 give x = 2 * 8 + 4 = 20 and y = 2 *
    // 16 + 8 = 40 in the window, which are then turned into screen coordinates.
    return support::ScreenPoint(window, column * width + width / 2, row * height + height / 2);
}

// The tests drive the editor with mouse and keys inside `run`, close it, and only then read
// designs.pan back through a runtime or as raw members. What they check is therefore what was
// saved, not what the editor held in memory.
class Toolbar : public EditorSession {
protected:
    /// Starts a new panel in a new designs.pan; answers the main window, with `surface` found in it.
    HWND startNewPanel() {
        // The question comes up because the file is new. A test whose designs.pan exists already
        // waits for the main window directly and must not come through here.
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        surface = DesignSurfaceIn(main);
        // The tests take screen points from this handle, so a missing surface stops the test here
        // and not at some later click.
        support::Require(surface != nullptr, "find the design surface");
        return main;
    }

    /// The saved toolbar holds a push button as its first field (in ROW, when one is given), and the panel
    /// ORDERS no field.
    static void ExpectAButtonOnTheToolbarOnly(support::ShippedRuntime& reader, std::optional<int> row = {}) {
        // A fatal failure inside the called function returns only from that function. The macro
        // makes this one return as well, so no field is read from a panel that was not loaded.
        ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("$tbar001")));
        auto button = ObjectToFetch<FieldWorkBlock>(1);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &button), 0) << "on the toolbar";
        EXPECT_EQ(button.attributes.controlType, runtime::ControlType::PushButton);
        // A toolbar's cells are one pixel high, so the row is the y at which the user clicked: a
        // click at (40, 8) on the bar gives row 8.
        if (row) {
            EXPECT_EQ(button.layout.head.row, *row);
        }
        // The field is asked for in the panel loaded last. After this load the same id 1 means the
        // first field of ORDERS, and the call has to fail because there is none.
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
        auto none = ObjectToFetch<FieldWorkBlock>(1);
        EXPECT_NE(reader.call(FunctionCode::GetFieldDef, &none), 0) << "and not on the panel";
    }

    // Null until startNewPanel has run; the tests that begin with an existing file do not use it.
    HWND surface = nullptr;
};

/// The stored toolbar: its height, the line at its last row, and an entry field whose area follows the
/// panel's.
void ExpectStoredToolbar(ShippedRuntime& reader, int height) {
    // The file must be open in `reader` already. The load has to come first, since the static and
    // the field below are looked up in the loaded panel.
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("$tbar001")), 0);
    PanelHeaderBlock header{.properties{.name = Name("$tbar001")}};
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    EXPECT_EQ(header.geometry.height, height);
    EXPECT_EQ(header.geometry.cellWidth, 1);
    EXPECT_EQ(header.geometry.cellHeight, 1);
    StaticWorkBlock line;
    line.clearTexts();
    // The static is found by its place, not by an id. Rows count from 0, so a toolbar 40 high has
    // its line at row 39.
    line.layout.row = static_cast<std::int16_t>(height - 1);
    ASSERT_EQ(reader.call(FunctionCode::GetStaticDef, &line), 0) << "the separator at the last row";
    EXPECT_EQ(line.attributes.type, runtime::StaticType::Line);
    // The button was inserted first and has id 1, so the entry field is 2. It was placed by a
    // click at (100, 6) on the bar, and with cells of one pixel those are its column and row.
    auto field = ObjectToFetch<FieldWorkBlock>(2);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(field.layout.head.row, 6);
    EXPECT_NEAR(field.layout.head.column, 100, 1);
    EXPECT_EQ(field.layout.head.programOffset, 10) << "after the panel's own field";
}

/// A program opens a window for the panel: it comes with its toolbar, whose button shows.
void ConverseWithToolbar() {
    {
        // The definitions are checked with a runtime of their own. It closes the file and goes out
        // of scope before the one that shows the window is loaded.
        ShippedRuntime stored("kv3local");
        ASSERT_EQ(support::OpenPanelFile(stored, "designs.pan"), 0);
        PanelHeaderBlock header{.properties{.name = Name("ORDERS")}};
        ASSERT_EQ(stored.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
        ASSERT_EQ(stored.call(FunctionCode::GetPanelDef, &header), 0);
        EXPECT_EQ(header.properties.toolbar, Name("$tbar001"));
        EXPECT_EQ(header.geometry.width, 78) << "the panel's own size";
        // A new toolbar is 32 pixels high, and the splitter was dragged 8 down: 32 + 8 = 40.
        ASSERT_NO_FATAL_FAILURE(ExpectStoredToolbar(stored, 40));
        stored.call(FunctionCode::CloseFile);
    }
    ShippedRuntime reader("pld");
    ASSERT_EQ(support::OpenPanelFile(reader, "designs.pan"), 0);
    WindowBlock window;
    window.definition.name = Name("ORDERS");
    window.definition.panelName = Name("ORDERS");
    ASSERT_EQ(reader.call(FunctionCode::OpenWindow, &window), 0);
    ASSERT_EQ(reader.call(FunctionCode::DisplayWindow), 0);
    // A fresh block that carries only the window's name, so the height and handle read from it
    // come from the runtime and not from what the test filled in for opening.
    WindowBlock opened;
    opened.definition.name = Name("ORDERS");
    ASSERT_EQ(reader.call(FunctionCode::GetWindowDef, &opened), 0);
    EXPECT_EQ(opened.state.toolbarHeight, 40);
    // The button is on the toolbar and not on the panel, so the search for its text starts at the
    // top-level window around both.
    const HWND top = ::GetAncestor(reinterpret_cast<HWND>(opened.state.systemHandle), GA_ROOT);
    EXPECT_TRUE(support::WaitUntil([&] { return support::ShowsControlText(top, "Ok"); }));
    support::SaveScreenshot(top, "conversed-toolbar.bmp");
    reader.call(FunctionCode::EndSession);
}

TEST_F(Toolbar, MadeForANewPanelIsSavedWithItAndComesWithItToAProgram) {
    // The process started at the end of this test runs the same test in the role of the reader. It
    // must turn off here, before anything ships panels or starts the editor again.
    if (support::Role() == "reader") return ConverseWithToolbar();
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = startNewPanel();
        // This puts the design cursor on the cell where the menu then inserts the panel's own
        // entry field. The toolbar's field is expected at program offset 10 because this one comes
        // before it.
        user.click(ScreenCell(surface, 2, 2, 8, 16));
        ChooseMenu(user, 'I', 'e');

        // The toolbar takes the top of the design area, and is edited at once.
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        // `corner` had to be taken before this choice, because the new toolbar pushes the surface
        // down.
        ChooseMenu(user, 'T', 'c');
        // The spot belonged to the surface a moment ago. Finding another window there shows that
        // the toolbar has come, and gives its handle.
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        user.click(support::ScreenPoint(bar, 40, 8));
        ChooseMenu(user, 'I', 'b');
        user.click(support::ScreenPoint(bar, 100, 6));
        ChooseMenu(user, 'I', 'e');
        support::SaveScreenshot(main, "toolbar.bmp");

        // Its splitter dragged two rows of the screen down makes it 8 pixels taller.
        RECT below{};
        ::GetWindowRect(::GetParent(::GetParent(bar)), &below);
        // The bar's grandparent ends just above the splitter, so a point 2 pixels below its bottom
        // edge is on the grip.
        const POINT grip{corner.x + 100, below.bottom + 2};
        user.drag(grip, {grip.x, grip.y + 8});

        // F3 goes back to the panel, where the menu's keys work.
        user.press({VK_F3});
        // The point is worked out from where the surface is now, below the toolbar, and not from
        // `corner`.
        user.click(ScreenCell(surface, 5, 5, 8, 16));
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("$tbar001"), 1u) << "the first free number after 000";
    // A second process starts with nothing but the file that the editor left.
    const support::ChildProcess reader = support::StartAs("reader");
    // Google Test ends a process with a code other than 0 when an assertion fails, so 0 means that
    // the reader's checks held.
    EXPECT_EQ(reader.wait(), 0u);
}

TEST_F(Toolbar, TakesTheObjectOfAToolWhenTheUserPicksAPlaceOnItWhileThePanelIsEdited) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = startNewPanel();
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        user.click(ScreenCell(surface, 1, 1, 8, 16));
        ChooseMenu(user, 'T', 'c');
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        // The panel is the edited one again before the tool is picked. The button can then reach
        // the toolbar only through the place that is clicked.
        user.press({VK_F3});
        user.click(ToolPoint("Button"));
        user.click(support::ScreenPoint(bar, 40, 8));
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    // The bar was clicked at y = 8, hence row 8.
    ExpectAButtonOnTheToolbarOnly(reader, 8);
}

TEST_F(Toolbar, F3InThePropertyListMakesTheToolbarTheEditedPanel) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = startNewPanel();
        user.click(ScreenCell(surface, 1, 1, 8, 16));
        ChooseMenu(user, 'T', 'c');
        // Back to the panel, then to the property list, whose F3 brings the toolbar's turn again.
        user.press({VK_F3});
        user.click(PropertyLabelsPoint(main));
        user.press({VK_F3});
        // The switch has to be finished before the menu is used, or the button could still go to
        // the panel.
        user.waitUntilIdle();
        // The menu's object goes where the design cursor of the edited panel is.
        ChooseMenu(user, 'I', 'b');
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    // No row is given, because the test does not click on the toolbar and so does not choose the
    // place. If F3 had not switched, the button would be on ORDERS and both halves of the check
    // would fail.
    ExpectAButtonOnTheToolbarOnly(reader);
}

TEST_F(Toolbar, TheLineUnderItIsDraggedFromTheTopRowOfTheDesignSurface) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    // Both rectangles live outside the actions, so they can be compared after the editor has
    // closed its windows.
    RECT before{};
    RECT after{};
    run(call, [&] {
        const HWND main = startNewPanel();
        user.click(ScreenCell(surface, 1, 1, 8, 16));
        ChooseMenu(user, 'T', 'c');
        user.press({VK_F3});
        // On the surface, which holds the mouse while it is over it or over the toolbar.
        user.click(ScreenCell(surface, 5, 5, 8, 16));
        // Measured with the toolbar already there, so the difference is that of the drag alone.
        before = support::ScreenRectOf(surface);
        const POINT grip = support::ScreenPoint(surface, 100, 0);
        // In steps of 4 pixels: 14 pixels down move the line by 12.
        user.drag(grip, {grip.x + 30, grip.y + 14});
        // The surface may move a little after the mouse is released; reading its place at once
        // could give the old one.
        support::Require(support::WaitUntil([&] { return support::ScreenRectOf(surface).top != before.top; }),
                         "see the surface move down");
        after = support::ScreenRectOf(surface);
        support::SaveScreenshot(main, "toolbar-line.bmp");
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    // 14 pixels hold three whole steps of 4, which is 12; the remaining 2 and the 30 pixels
    // sideways have no effect.
    EXPECT_EQ(after.top - before.top, 12);
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("$tbar001")));
    PanelHeaderBlock header{.properties{.name = Name("$tbar001")}};
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    EXPECT_EQ(header.geometry.height, 32 + 12);
    StaticWorkBlock line;
    line.clearTexts();
    // The height is now 44, so the last row is 43. The line has to move there from row 31, the
    // last of the 32 the toolbar began with.
    line.layout.row = 32 + 12 - 1;
    EXPECT_EQ(reader.call(FunctionCode::GetStaticDef, &line), 0) << "the separator at the new last row";
}

TEST_F(Toolbar, UndoAfterAChangeOfItLeavesThePanelsChangeBeforeIt) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = startNewPanel();
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        ChooseMenu(user, 'T', 'c');
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        // A field on the panel, then a button on the toolbar.
        user.press({VK_F3});
        user.click(ScreenCell(surface, 5, 5, 8, 16));
        ChooseMenu(user, 'I', 'e');
        // The click on the bar makes the toolbar the edited panel, so the button is the latest
        // change and the panel's field the one before it.
        user.click(support::ScreenPoint(bar, 40, 8));
        ChooseMenu(user, 'I', 'b');
        // The one level of undo holds the toolbar's change, which is not undone.
        ChooseMenu(user, 'E', 'u');
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    // Had undo reached past the toolbar's change, the field inserted at row 5, column 5 would be
    // gone from ORDERS.
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0) << "the panel keeps its field";
}

TEST_F(Toolbar, RemovedFromAStoredPanelLeavesItInTheFileForOtherPanels) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    // The program names the panel, so the editor starts with ORDERS and its toolbar open.
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        support::SaveScreenshot(main, "stored-toolbar.bmp");
        ChooseMenu(user, 'T', 'r');
        SaveAndClose(user, main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("$tbar001"), 1u);
    // `at` throws for a member that is not there, so the test stops here if ORDERS is missing.
    ASSERT_EQ(stored.members.count("ORDERS"), 1u);
    EXPECT_EQ(stored.members.at("ORDERS").find("$tbar001"), std::string::npos)
        << "the panel names it no more";
}

TEST_F(Toolbar, IsNotSavedOverAnotherWhenTheFileHasNoFreeNumberForIt) {
    ShipEditorPanels();
    {
        ShippedRuntime writer("kv3local");
        ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
        for (int number = 1; number <= 999; ++number) {
            // The last three characters give a number of fixed width: 7 becomes "007", 42 becomes
            // "0042" and then "042", and 999 becomes "00999" and then "999".
            const std::string digits = "00" + std::to_string(number);
            PanelHeaderBlock header{.geometry{.width = 1280, .height = 32, .cellWidth = 1, .cellHeight = 1},
                                    .properties{.name = Name("$tbar" + digits.substr(digits.size() - 3))}};
            ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &header), 0);
            // Each header is written as a panel of its own before the next one is set, until every
            // number from 001 to 999 is taken.
            ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
        }
        writer.call(FunctionCode::CloseFile);
    }
    // The bytes of the last toolbar are kept, to show afterwards that the failed save did not
    // write over it.
    const std::string before = support::ReadStoredFile("designs.pan").members.at("$tbar999");
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        ChooseMenu(user, 'T', 'c');
        user.press({VK_F3});
        SaveNewPanel(user, "orders");
        // Two boxes come one after the other, first the reason and then the result, and have to be
        // answered in that order.
        EXPECT_EQ(user.answerMessageBox("Save panel"), "The file has no free toolbar number left");
        EXPECT_EQ(user.answerMessageBox("Save panel"), "The panel could not be saved");
        user.clickCloseBox(main);
        // The panel is still unsaved, so closing asks about it; No leaves without another try.
        user.answerMessageBox("Exit current panel", IDNO);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.members.count("ORDERS"), 0u);
    EXPECT_EQ(stored.members.at("$tbar999"), before);
}

}  // namespace
}  // namespace editor
