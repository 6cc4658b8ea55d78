// The one level of undo: what it takes back, and what it leaves alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/calls/blocks.h"
#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/property_rows.h"
#include "tests/editor/stored_panels.h"

namespace editor {
namespace {

constexpr runtime::KeyCode kReturnKey = 320;

/// How often a text occurs in a member as the file stores it.
int CountIn(const std::string& member, std::string_view text) {
    // The search resumes one character after each hit, so overlapping hits would count too: "aa"
    // occurs twice in "aaa". "Text" cannot overlap itself, so each stored copy of it counts once.
    int count = 0;
    for (std::size_t at = member.find(text); at != std::string::npos; at = member.find(text, at + 1)) ++count;
    return count;
}

// Every test here drives the editor by mouse and keyboard, undoes, saves and closes, and then
// judges the stored file instead of the screen.
class Undoing : public EditorSession {
protected:
    // Runs anew for each test, so no test sees a panel that another one saved.
    Undoing() {
        ShipEditorPanels();
        // ORDERS, of 40 by 10 cells with a text "Customer", and INVOICE, of 30 by 5 and empty.
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
    }

    EditorCall callFor(std::string_view panel) const {
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name(panel);
        return call;
    }

    /// The surface, which shows the edited panel in cells of 8 by 16 pixels.
    HWND workWindow() const { return DesignSurfaceIn(main); }

    // Aims at the middle of the cell, so that rounding at a border cannot pick the neighbour: row
    // 1, column 1 gives x 12 and y 24 within the surface. The mouse needs screen coordinates,
    // hence the conversion. Valid only once `main` is set.
    POINT cellPoint(int row, int column) const {
        POINT point{column * 8 + 4, row * 16 + 8};
        ::ClientToScreen(workWindow(), &point);
        return point;
    }

    void clickCell(int row, int column) { user.click(cellPoint(row, column)); }

    // The click comes first because it marks the cell where the menu command puts the text. Each
    // text that goes in adds one "Text" to the stored member, which is what the tests count.
    void insertTextAt(int row, int column) {
        clickCell(row, column);
        ChooseMenu(user, 'I', 't');
    }

    // Null until a test has waited for the window. Every lookup of the surface goes through it, so
    // it has to be set before the first click on a cell.
    HWND main = nullptr;
};

// Two runs follow each other here: a text goes into a new panel in the first, and undo is chosen
// in the second right after INVOICE is opened. A snapshot surviving from the first run would then
// replace INVOICE, and the save would write it to the file.
TEST_F(Undoing, NeverPutsThePanelEditedBeforeInPlaceOfTheOpenedOne) {
    EditorCall first = callFor("");
    first.setKeys({kReturnKey});
    run(first, [&] {
        main = waitForMainWindow("PLD - designs.pan");
        insertTextAt(1, 1);
        // Ends the first run with the inserted text still unsaved, which is why the second run
        // begins with the question about saving.
        user.press({VK_F6});
    });

    // The program names a panel of the file and marks it as changed; the new one is let go.
    EditorCall second = callFor("INVOICE");
    second.name.modified = 'y';
    run(second, [&] {
        // Has to be answered before anything else, since INVOICE is opened only after it. `main`
        // still holds the window found in the first run.
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("$temppan"), 0u);
    EXPECT_EQ(CountIn(stored.members.at("INVOICE"), "Text"), 0) << "nothing of the panel let go";
    const runtime::PanelGeometry invoice = StoredGeometry("designs.pan", Name("INVOICE"));
    EXPECT_EQ(invoice.width, 30);
    EXPECT_EQ(invoice.height, 5);
}

// The count tells the outcomes apart: 1 when undo takes back the second text, 2 when the copy had
// replaced the snapshot by one holding both texts, 0 when undo went back too far.
TEST_F(Undoing, ACopyLeavesTheChangeBeforeItToBeUndone) {
    run(callFor("INVOICE"), [&] {
        main = waitForMainWindow("PLD - designs.pan");
        insertTextAt(1, 1);
        insertTextAt(3, 1);
        // A copy changes nothing, so the undo after it takes back the second text.
        ChooseMenu(user, 'E', 'c');
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(CountIn(stored.members.at("INVOICE"), "Text"), 1);
}

TEST_F(Undoing, AMoveOfASelectionThatHoldsNothingLeavesTheChangeBeforeItToBeUndone) {
    run(callFor("INVOICE"), [&] {
        main = waitForMainWindow("PLD - designs.pan");
        insertTextAt(1, 1);
        insertTextAt(3, 1);
        // A frame drawn where there is nothing, and dragged elsewhere: nothing changes.
        user.drag(cellPoint(1, 15), cellPoint(3, 20));
        // Starts at row 2, column 17, inside the frame just drawn over rows 1 to 3 and columns 15
        // to 20, so it moves that frame by five columns instead of drawing another.
        user.drag(cellPoint(2, 17), cellPoint(2, 22));
        user.waitUntilIdle();
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(CountIn(stored.members.at("INVOICE"), "Text"), 1);
}

TEST_F(Undoing, AnInsertCutDeleteOrPasteThatChangesNothingLeavesTheChangeBeforeItToBeUndone) {
    const struct {
        const char* command;
        // A `std::function`, since each lambda has a type of its own and the table needs one for
        // all. They are called only inside the run, when `main` is set.
        std::function<void()> act;
    } kCases[] = {
        {"a text inserted where one begins", [&] { insertTextAt(3, 1); }},
        {"the object at an empty cell deleted",
         [&] {
             clickCell(6, 20);
             ChooseMenu(user, 'E', 'o');
         }},
        {"an empty clipboard pasted", [&] { ChooseMenu(user, 'E', 'p'); }},
        {"a frame over empty cells cut",
         [&] {
             user.drag(cellPoint(1, 15), cellPoint(3, 20));
             ChooseMenu(user, 'E', 't');
         }},
        {"a frame over empty cells deleted",
         [&] {
             user.drag(cellPoint(1, 15), cellPoint(3, 20));
             ChooseMenu(user, 'E', 'd');
         }},
    };
    for (const auto& [command, act] : kCases) {
        SCOPED_TRACE(command);
        // The case before has saved its first text into INVOICE. Without a fresh copy, the next
        // case would find a text already beginning at row 1, column 1, and its count would no
        // longer start from zero.
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        run(callFor("INVOICE"), [&] {
            main = waitForMainWindow("PLD - designs.pan");
            insertTextAt(1, 1);
            insertTextAt(3, 1);
            act();
            user.waitUntilIdle();
            ChooseMenu(user, 'E', 'u');
            user.press({VK_CONTROL, 'S'});
            user.clickCloseBox(main);
        });
        const support::StoredFile stored = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(stored.flaws, "");
        EXPECT_EQ(CountIn(stored.members.at("INVOICE"), "Text"), 1) << "the second text is taken back";
    }
}

TEST_F(Undoing, TakesBackAnEditOfThePanelsMenu) {
    // The menu is a member of its own beside ORDERS, so undo has to restore more than the panel.
    // Its bytes are kept to be compared whole.
    const std::string menuBefore = support::ReadStoredFile("designs.pan").members.at("MAINMENU");
    run(callFor("ORDERS"), [&] {
        main = waitForMainWindow("PLD - designs.pan");
        clickCell(9, 30);
        user.click(ToolPoint("Menu"));
        HWND dialog = nullptr;
        support::Require(support::WaitUntil([&] {
                             dialog = WindowTitled("Menu");
                             // A child window can bear the title "Menu" as well, so only a window
                             // without `WS_CHILD` is taken for the dialog.
                             return dialog != nullptr &&
                                    (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
                         }),
                         "see the menu editor");
        user.type("Changed ");
        user.click(WindowTitled("&OK"));
        // Undo is chosen in the main window's menu, so the dialog must be gone first.
        support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                         "see the menu editor closed");
        user.waitUntilIdle();
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.at("MAINMENU"), menuBefore);
}

TEST_F(Undoing, DoesNothingForAPanelOfThirtyTwoThousandBytesOrMore) {
    {
        // The writer lives in a block of its own, so that it is done with the file before the
        // editor opens it.
        ShippedRuntime writer("kv3local");
        ASSERT_EQ(support::OpenPanelFile(writer, "designs.pan", "w"), 0);
        PanelBlock panel;
        panel.properties.name = Name("BIG");
        panel.geometry.width = 60;
        panel.geometry.height = 20;
        panel.geometry.cellWidth = 8;
        panel.geometry.cellHeight = 16;
        ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &panel), 0);
        // Fourteen texts of 2900 characters make 40600, well past 32000; twelve would just do.
        // They take rows 0 to 13 and leave row 16 free for the insert. Being all 'x', they add
        // nothing to the count of "Text".
        for (std::int16_t row = 0; row < 14; ++row) {
            StaticWorkBlock text;
            text.layout.row = row;
            text.layout.column = 1;
            text.layout.width = 100;
            text.layout.height = 10;
            constexpr std::uint16_t kLength = 2900;
            std::fill_n(text.texts.begin(), kLength, 'x');
            // With a single text in the block, its own length and the length of all texts are the
            // same number.
            text.textLengths()[0] = kLength;
            text.setTextsLength(kLength);
            ASSERT_EQ(writer.call(FunctionCode::SetStaticDef, &text), 0);
        }
        ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
        writer.call(FunctionCode::CloseFile);
    }
    // Confirms the premise: a smaller panel would not reach the case this test is about.
    ASSERT_GE(support::ReadStoredFile("designs.pan").members.at("BIG").size(), 32000u);

    run(callFor("BIG"), [&] {
        main = waitForMainWindow("PLD - designs.pan");
        insertTextAt(16, 1);
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(CountIn(stored.members.at("BIG"), "Text"), 1) << "the text inserted stays";
}

TEST_F(PropertyRowSession, UndoOfANewCellWidthBringsBackThePanelsOwnCellsWithItsObjects) {
    constexpr runtime::FieldId kAmount = 5;
    runtime::FieldLayout before{};
    {
        // Read in a block of its own, so that the reader is gone before the editor works on the
        // file.
        SavedOrders saved("designs.pan");
        before = saved.field(kAmount).layout;
    }
    edit([&] {
        expectListed({"Panel", "ORDERS"});
        user.click(valueCell(1));
        // A page down goes to the cell height, and the row above it is the cell width.
        user.press({VK_NEXT});
        user.press({VK_UP});
        // The cell width and height rows, which follow one another.
        std::size_t cellWidthRow = 0;
        support::Require(support::WaitUntil([&] {
                             const std::vector<std::string> values = shownValues();
                             // Finds the row by its contents, an "8" directly followed by a "16",
                             // so the test does not depend on a fixed row number.
                             const auto cells = std::ranges::adjacent_find(
                                 values, [](const std::string& width, const std::string& height) {
                                     return width == "8" && height == "16";
                                 });
                             // Equals the number of rows while nothing is found. It is used as an
                             // index only after the wait has succeeded.
                             cellWidthRow = static_cast<std::size_t>(cells - values.begin());
                             return cells != values.end();
                         }),
                         "see the cell width row");
        user.click(valueCell(cellWidthRow));
        // Home and Shift+End select the old value, so that the "4" replaces the "8" instead of
        // being added to it.
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("4");
        user.press({VK_RETURN});
        // Undo must not be chosen before the new width is taken over, or there would be no change
        // of it to take back.
        support::Require(support::WaitUntil([&] { return shownValues()[cellWidthRow] == "4"; }),
                         "see the new cell width");
        ChooseMenu(user, 'E', 'u');
        user.waitUntilIdle();
    });

    SavedOrders saved("designs.pan");
    const StoredPanelHeader header = saved.header();
    EXPECT_EQ(header.geometry.cellWidth, 8);
    EXPECT_EQ(header.geometry.width, 60);
    EXPECT_EQ(header.geometry.height, 14);
    const runtime::FieldLayout after = saved.field(kAmount).layout;
    // Restoring the cell width alone would not be enough: the field has to be back at its old
    // column and width too.
    EXPECT_EQ(after.head.column, before.head.column);
    EXPECT_EQ(after.width, before.width);
}

}  // namespace
}  // namespace editor
