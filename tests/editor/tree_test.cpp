// The object tree and the panel picker, as the editor's user meets them.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/entry/call_block.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using runtime::FunctionCode;
using support::ShippedRuntime;
using support::WindowTitled;

// Round brackets matter here: braces would make a string of the two characters with the codes 80
// and 'd'. The length shows whether the tree gives a long description whole.
const std::string kLongDescription(80, 'd');

/// A file of two panels, a menu and a toolbar, from tree_designs.panels.
void WriteDesigns() {
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
}

#pragma pack(push, 1)
/// A program's block of `run-panel-editor` that names a file.
struct EditorFileCall {
    // The block is handed over as raw bytes, so it is packed: with no padding, each area begins
    // where the lengths before it say it does.
    std::int16_t returnCode = 0;
    // The first entry is the size of this table itself, seven words of 2 bytes. The others give
    // the areas in order, with 0 for one that is not passed, so they must be kept in step with the
    // members that follow.
    std::uint16_t lengths[7]{14, sizeof output, sizeof name, 0, 0, 0, sizeof fileName};
    CallerOutput output{};
    CallerNameArea name{.panel = Name(""), .modified = ' ', .returnAfterLoad = ' ', .exit = ' '};
    char fileName[20]{};
};
#pragma pack(pop)

/// The items under `parent` (the top level for null), each followed by its children in brackets.
std::string Outline(HWND tree, HTREEITEM parent = nullptr) {
    // A panel with two fields comes out as "ORDERS [Fields [CUSTOMER, ITEM]]". Children are listed
    // whether or not their parent is expanded. A null parent means the top level, so passing on a
    // null from a failed search lists the whole tree.
    std::string outline;
    HTREEITEM item = parent == nullptr ? TreeView_GetRoot(tree) : TreeView_GetChild(tree, parent);
    for (; item != nullptr; item = TreeView_GetNextSibling(tree, item)) {
        if (!outline.empty()) outline += ", ";
        outline += ItemText(tree, item);
        // Only an item with children gets brackets, which also ends the recursion and keeps it
        // from being called with null.
        if (TreeView_GetChild(tree, item) != nullptr) outline += " [" + Outline(tree, item) + "]";
    }
    return outline;
}

// Compares whole texts at the top level only, so a description or an object with the same text is
// not taken for a panel. The answer is null when there is none, which the tests also use to see
// that an item has gone.
HTREEITEM TopItem(HWND tree, const std::string& text) {
    for (HTREEITEM item = TreeView_GetRoot(tree); item != nullptr; item = TreeView_GetNextSibling(tree, item))
        if (ItemText(tree, item) == text) return item;
    return nullptr;
}

// Each test gives `edit` the actions of the user. They collect what the tree shows into variables
// of the test, since the tree's window is gone by the time `edit` returns; the comparisons follow
// after that.
class ObjectTree : public ::testing::Test {
protected:
    ObjectTree() {
        ::SetEnvironmentVariableA("PLDDBG", "0");
        // The editor's own panels have to be in the working directory before the editor is called.
        // FALSE lets the copy replace one that is there already.
        support::Require(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE) != 0,
                         "ship the editor's panels");
    }

    /// Runs the editor on designs.pan while `actions` run, with its main window and its filled tree.
    void edit(const std::function<void(HWND main, HWND tree)>& actions, const std::string& panel = "",
              std::uint8_t treeOptions = 0) {
        // Done at each call, because a test may run the editor several times.
        WriteDesigns();
        EditorFileCall call;
        common::CopyPadded(call.fileName, "designs.pan");
        call.name.panel = Name(panel);
        call.name.treeOptions = treeOptions;
        // With no panel named, the editor designs an unnamed one, which the tree lists as
        // $temppan. Either way the designed panel has an item to wait for.
        const std::string designed = panel.empty() ? "$temppan" : panel;
        // The call comes back only when the editor ends, so the user's actions are given as a
        // second function to run during it.
        user.during([&] { library.call(FunctionCode::RunPanelEditor, &call); },
                    [&] {
                        HWND main = nullptr, tree = nullptr;
                        support::Require(support::WaitUntil([&] {
                                             // The order matters: the tree is looked for only in a
                                             // main window that was found, and the item only in a
                                             // tree that was found. A null at any step makes the
                                             // whole condition be tried again.
                                             return (main = WindowTitled("PLD - designs.pan")) != nullptr &&
                                                    (tree = ObjectTreeIn(main)) != nullptr &&
                                                    TopItem(tree, designed) != nullptr;
                                         }),
                                         "see the editor with its tree filled");
                        actions(main, tree);
                        // No question is answered here, so actions that change the panel must save
                        // it before they return.
                        user.clickCloseBox(main);
                    });
    }

    // Members are made in the order they are declared, and `user` needs the module of `library`,
    // so this one has to stay first.
    ShippedRuntime library{"pld"};
    support::User user{library.module()};
};

TEST_F(ObjectTree, ListsThePanelsOfTheFileWithTheirWholeDescriptionsAndTheUnnamedPanel) {
    std::string outline;
    edit([&](HWND main, HWND tree) {
        outline = Outline(tree);
        support::SaveScreenshot(main, "object-tree.bmp");
    });
    EXPECT_EQ(outline, "INVOICE [Invoices], ORDERS [" + kLongDescription + "], $temppan [No description]")
        << "menus and toolbars are left out, and the description is whole";
}

// The option comes with the program's call. INVOICE is in the same file and must stay out, while
// the panel being designed keeps its item.
TEST_F(ObjectTree, ListsOnlyTheDesignedPanelWhenTheProgramSaysSo) {
    std::string outline;
    edit([&](HWND, HWND tree) { outline = Outline(tree); }, "ORDERS",
         static_cast<std::uint8_t>(TreeOption::NoFilePanels));
    EXPECT_EQ(outline, "ORDERS [" + kLongDescription + "]");
}

TEST_F(ObjectTree, OpeningAPanelItemListsItsObjectsUnderTheirHeadings) {
    std::string opened;
    edit([&](HWND main, HWND tree) {
        user.doubleClick(ItemPoint(tree, TopItem(tree, "ORDERS")));
        // The objects are listed some time after the double click, so the heading is waited for. A
        // failure here does not stop the actions, and the outline is still taken and shown by the
        // comparison.
        EXPECT_TRUE(support::WaitUntil([&] { return Outline(tree).find("Fields") != std::string::npos; }));
        // Only what is under ORDERS, so the text begins with the description and not with the
        // panel's name.
        opened = Outline(tree, TopItem(tree, "ORDERS"));
        support::SaveScreenshot(main, "opened-tree.bmp");
    });
    EXPECT_EQ(opened, kLongDescription +
                          ", Static text [Customer], Fields [CUSTOMER, FIELD-ID-2, FIELD-ID-3, ITEM], "
                          "Groups [KIND], Repeat groups [REPEAT-ID-1]")
        << "in the order of the sections; a static that begins with a blank and a line have no item";
}

TEST_F(ObjectTree, ListsWhatIsInsertedAndDeletedOnTheSurfaceWhileThePanelIsOpenInIt) {
    std::vector<std::string> outlines;
    edit(
        [&](HWND main, HWND tree) {
            user.doubleClick(ItemPoint(tree, TopItem(tree, "ORDERS")));
            support::Require(
                support::WaitUntil([&] { return Outline(tree).find("Fields") != std::string::npos; }),
                "see the panel opened in the tree");
            const HWND work = DesignSurfaceIn(main);
            // Clicks the middle of a cell, opens the menu with Alt and its letter, chooses the
            // item by letter, and records the tree once the editor is idle. Row 6 and column 20
            // give the point x = 20 * 8 + 4 = 164, y = 6 * 16 + 8 = 104.
            const auto chooseAt = [&](int row, int column, char menu, char item) {
                user.click(support::ScreenPoint(work, column * 8 + 4, row * 16 + 8));
                user.press({VK_MENU, menu});
                user.type(std::string(1, item));
                user.waitUntilIdle();
                outlines.push_back(Outline(tree, TopItem(tree, "ORDERS")));
            };
            chooseAt(6, 20, 'I', 'e');
            chooseAt(6, 30, 'I', 't');
            // The same cell as the first insertion, so the click selects that field and the menu
            // deletes it. The text at column 30 has to stay.
            chooseAt(6, 20, 'E', 'o');
            // Saved, so that leaving asks nothing.
            user.press({VK_CONTROL, 'S'});
        },
        "ORDERS");
    const std::string statics = "Static text [Customer], ";
    const std::string others = "Groups [KIND], Repeat groups [REPEAT-ID-1]";
    // The three outlines are indexed below, so a missing one must end the test here.
    ASSERT_EQ(outlines.size(), 3u);
    // Four fields were there, and the new one is FIELD-ID-5. It is listed before ITEM and not at
    // the end, so the tree keeps its order on an insertion.
    EXPECT_EQ(outlines[0], kLongDescription + ", " + statics +
                               "Fields [CUSTOMER, FIELD-ID-2, FIELD-ID-3, FIELD-ID-5, ITEM], " + others);
    EXPECT_EQ(outlines[1], kLongDescription + ", Static text [Customer, Text], " +
                               "Fields [CUSTOMER, FIELD-ID-2, FIELD-ID-3, FIELD-ID-5, ITEM], " + others);
    // The list of fields is again what it was at the start, while the text inserted in between is
    // still there.
    EXPECT_EQ(outlines[2], kLongDescription + ", Static text [Customer, Text], " +
                               "Fields [CUSTOMER, FIELD-ID-2, FIELD-ID-3, ITEM], " + others);
}

// Looks at direct children only, so finding a field takes two calls: one for the heading and one
// for the field under it.
HTREEITEM ChildItem(HWND tree, HTREEITEM parent, const std::string& text) {
    for (HTREEITEM item = TreeView_GetChild(tree, parent); item != nullptr;
         item = TreeView_GetNextSibling(tree, item))
        if (ItemText(tree, item) == text) return item;
    return nullptr;
}

/// Opens ORDERS in the tree and chooses its second field there.
void ChooseSecondFieldOfOrders(support::User& user, HWND tree) {
    // The main window must show the file's tree already. When this returns the field has been
    // clicked but the editor may still be at work on it, so callers wait until it is idle before
    // they send keys.
    user.doubleClick(ItemPoint(tree, TopItem(tree, "ORDERS")));
    support::Require(support::WaitUntil([&] { return Outline(tree).find("Fields") != std::string::npos; }),
                     "see the panel opened in the tree");
    const HTREEITEM fields = ChildItem(tree, TopItem(tree, "ORDERS"), "Fields");
    const HTREEITEM second = ChildItem(tree, fields, "FIELD-ID-2");
    // A field under a closed heading has no place on the screen to click. The heading is expanded,
    // the item scrolled into view, and the scrolling allowed to finish before its point is asked
    // for.
    TreeView_Expand(tree, fields, TVE_EXPAND);
    TreeView_EnsureVisible(tree, second);
    user.waitUntilIdle();
    user.click(ItemPoint(tree, second));
}

/// Where the saved ORDERS has its second field.
runtime::Cell SavedCellOfSecondField() {
    // Reads the file and not the editor, so the panel must have been saved before this is called.
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, "designs.pan", Name("ORDERS"));
    auto field = ObjectToFetch<FieldWorkBlock>(2);
    // A check that returns at once cannot be used in a function with a result, so a failed call is
    // reported and the cell is still answered.
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    return runtime::CellOf(field.layout.head);
}

TEST_F(ObjectTree, AFieldChosenInTheTreeIsTheOneThatTheObjectTextLineThenEdits) {
    edit(
        [&](HWND main, HWND tree) {
            ChooseSecondFieldOfOrders(user, tree);
            user.waitUntilIdle();
            // The line must by now belong to the field chosen in the tree; the test never clicks
            // that field on the surface.
            user.click(LinePartIn(main, LinePart::ObjectName));
            user.press({VK_HOME});
            // Home and then Shift+End select the whole old name, so what is typed replaces it
            // instead of being added to it.
            user.press({VK_SHIFT, VK_END});
            user.type("CHOSEN\r");
            user.waitUntilIdle();
            // Saved with Ctrl+S, since the fixture closes the window without answering any
            // question.
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
        },
        "ORDERS");
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    // The first field is checked too: a name that went to the wrong object would show there.
    for (const auto& [id, name] : {std::pair{1, "CUSTOMER"}, {2, "CHOSEN"}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.attributes.name.trimmed(), name);
    }
}

// Right and Return can move the field only if the choice in the tree has put its frame on the
// surface and the keys go to that frame. The saved cell shows both.
TEST_F(ObjectTree, AFieldChosenInTheTreeShowsItsFrameOnTheSurfaceForTheKeysToMove) {
    edit(
        [&](HWND, HWND tree) {
            ChooseSecondFieldOfOrders(user, tree);
            user.waitUntilIdle();
            // The frame is shown: a column right, and dropped there.
            user.press({VK_RIGHT});
            user.press({VK_RETURN});
            user.waitUntilIdle();
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
        },
        "ORDERS");
    // The field stood at row 2, column 12, and one press of Right makes that column 13.
    EXPECT_EQ(SavedCellOfSecondField(), (runtime::Cell{2, 13})) << "a column right of where it was";
}

// The keys go from ORDERS to its description, the heading of the statics and that of the fields.
// The first Right expands that heading, the second goes to CUSTOMER, and the last Down to
// FIELD-ID-2.
TEST_F(ObjectTree, TheArrowKeysWalkTheTreeAndEnterChoosesTheItemThatTheyCameTo) {
    std::string walkedTo;
    edit(
        [&](HWND, HWND tree) {
            user.doubleClick(ItemPoint(tree, TopItem(tree, "ORDERS")));
            support::Require(
                support::WaitUntil([&] { return Outline(tree).find("Fields") != std::string::npos; }),
                "see the panel opened in the tree");
            // A click on the item that is chosen already chooses nothing, and leaves the tree the focus.
            user.click(ItemPoint(tree, TopItem(tree, "ORDERS")));
            // Until the tree has the focus, the arrow keys would go to another window.
            support::Require(support::WaitUntil([&] { return support::FocusedWindow() == tree; }),
                             "see the tree take the keys");
            // Down past the description, whose choice would make the panel the current object, and past
            // the heading of the statics to that of the fields; Right opens it and goes to its first item.
            for (const int key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN}) user.press({key});
            user.waitUntilIdle();
            // The selection counts only while the tree has the focus; "away" tells a lost focus
            // apart from a walk that ended on the wrong item.
            walkedTo =
                support::FocusedWindow() == tree ? ItemText(tree, TreeView_GetSelection(tree)) : "away";
            // Walking has only selected the item. Return chooses it, and the keys after that move
            // its frame on the surface.
            user.press({VK_RETURN});
            user.waitUntilIdle();
            // The frame is shown: a column right, and dropped there.
            user.press({VK_RIGHT});
            user.press({VK_RETURN});
            user.waitUntilIdle();
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
        },
        "ORDERS");
    // This is the selection from before Return was pressed, so it checks the walk apart from the
    // choice.
    EXPECT_EQ(walkedTo, "FIELD-ID-2") << "the keys stayed in the tree";
    EXPECT_EQ(SavedCellOfSecondField(), (runtime::Cell{2, 13})) << "a column right of where it was";
}

/// The ways of coming back to the tree with its heading of the statics selected, before the arrow keys.
const struct {
    const char* name;
    // Each way must leave the heading of the statics selected and the tree ready for keys. The
    // functions capture nothing, so they fit a plain function pointer and get all they need as
    // arguments.
    void (*reach)(support::User& user, HWND main, HWND tree, HTREEITEM statics);
} kWaysIntoTheTree[] = {
    {"a click that chooses an item",
     [](support::User& user, HWND, HWND tree, HTREEITEM statics) { user.click(ItemPoint(tree, statics)); }},
    {"a click from the design surface",
     [](support::User& user, HWND main, HWND tree, HTREEITEM statics) {
         // Column 30, row 10 of the panel, clicked only to take the focus out of the tree.
         user.click(support::ScreenPoint(DesignSurfaceIn(main), 30 * kCellWidth, 10 * kCellHeight));
         // The tree must really have lost the focus, or the click that follows would not be a way
         // back to it.
         support::Require(support::WaitUntil([&] { return support::FocusedWindow() != tree; }),
                          "see the surface take the keys");
         user.click(ItemPoint(tree, statics));
     }},
    {"F2 from the design surface",
     [](support::User& user, HWND main, HWND tree, HTREEITEM statics) {
         // Selects the heading first. F2 itself points at no item, so the walk can start at the
         // heading only if the tree has kept its selection.
         user.click(ItemPoint(tree, statics));
         user.click(support::ScreenPoint(DesignSurfaceIn(main), 30 * kCellWidth, 10 * kCellHeight));
         support::Require(support::WaitUntil([&] { return support::FocusedWindow() != tree; }),
                          "see the surface take the keys");
         user.press({VK_F2});
     }},
};

TEST_F(ObjectTree, TheArrowKeysWalkTheTreeAtOnceWhenItIsComeBackTo) {
    // Every way gets an editor of its own, so the focus and selection of one cannot help the next.
    for (const auto& way : kWaysIntoTheTree) {
        SCOPED_TRACE(way.name);
        std::string walkedTo;
        edit(
            [&](HWND main, HWND tree) {
                user.doubleClick(ItemPoint(tree, TopItem(tree, "ORDERS")));
                support::Require(
                    support::WaitUntil([&] { return Outline(tree).find("Fields") != std::string::npos; }),
                    "see the panel opened in the tree");
                // The heading is looked up only now, because it does not exist until the panel has
                // been opened in the tree.
                way.reach(user, main, tree, ChildItem(tree, TopItem(tree, "ORDERS"), "Static text"));
                user.waitUntilIdle();
                // No second click: the first key already walks.
                for (const int key : {VK_DOWN, VK_DOWN}) user.press({key});
                // The first Down goes from the heading of the statics to Fields and the second to
                // Groups. If the tree had used up the first key just to wake, the walk would end
                // at Fields.
                user.waitUntilIdle();
                walkedTo =
                    support::FocusedWindow() == tree ? ItemText(tree, TreeView_GetSelection(tree)) : "away";
            },
            "ORDERS");
        EXPECT_EQ(walkedTo, "Groups") << "two items down from the statics' heading, in the tree";
    }
}

TEST_F(EditorSession, AFieldChosenInTheTreeIsHandedToTheProgramAndThenShowsItsFrame) {
    ShipEditorPanels();
    WriteDesigns();
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    // The program asks to be given control when the current object changes. A call then ends with
    // that event, and the editor goes on in the next call.
    call.setKeys({kObjectChangeEvent});
    // Opening the panel already makes an object current, so the first call comes back by itself,
    // with no action of the user.
    ASSERT_EQ(run(call, [] {}).output.key, kObjectChangeEvent);
    // The calls from here on name no panel and go on with ORDERS as it was left by the call
    // before.
    call.name.panel = Name("");

    // The click on the field is the last action, and it is what ends this call.
    const EditorAnswer chosen = run(call, [&] {
        const HWND tree = ObjectTreeIn(waitForMainWindow("PLD - designs.pan"));
        ChooseSecondFieldOfOrders(user, tree);
    });
    EXPECT_EQ(chosen.output.key, kObjectChangeEvent);
    // The code is the id of the chosen field, the same 2 by which its saved cell is read at the
    // end.
    EXPECT_EQ(chosen.output.objectCode, 2);
    // The program's next call finds the frame shown: a column right, and dropped there.
    run(call, [&] {
        waitForMainWindow("PLD - designs.pan");
        user.press({VK_RIGHT});
        user.press({VK_RETURN});
    });
    // The moved field is saved in a call of its own, after the one in which the keys moved it.
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        SaveAndClose(user, main);
    });
    EditorCall exit;
    // A last call that only asks for the exit, made before the file is read back.
    exit.name.exit = 'y';
    run(exit, [] {});
    EXPECT_EQ(SavedCellOfSecondField(), (runtime::Cell{2, 13})) << "a column right of where it was";
}

TEST_F(ObjectTree, OpensAPanelPickedFromTheFileInPlaceOfTheUnnamedOne) {
    std::string afterOpening;
    edit([&](HWND main, HWND tree) {
        // On the design surface, where the menu's keys choose its items.
        user.click(DesignSurfaceIn(main));
        // The keys reach the editor's menu from the surface, which the click before has given the
        // focus.
        user.press({VK_CONTROL, 'O'});
        support::Require(support::WaitUntil([] { return WindowTitled("Open panel") != nullptr; }),
                         "see the panel picker");
        support::SaveScreenshot(WindowTitled("Open panel"), "open-panel.bmp");
        // Typed in small letters, and the panel INVOICE is found all the same; the return confirms
        // the choice.
        user.type("invoice\r");
        // The unnamed item goes only once the other panel has taken its place, so the outline is
        // not taken before that.
        EXPECT_TRUE(support::WaitUntil([&] { return TopItem(tree, "$temppan") == nullptr; }));
        afterOpening = Outline(tree);
        support::SaveScreenshot(main, "invoice-opened.bmp");
    });
    EXPECT_EQ(afterOpening, "INVOICE [Invoices], ORDERS [" + kLongDescription + "]")
        << "the unnamed panel leaves the tree, and the one opened keeps its item";
}

/// The title of the program's window that begins with this text.
std::string TitleBeginning(const std::string& start) {
    // Carries the wanted text in and the found title out through the one pointer that EnumWindows
    // passes on. It may refer to locals, since EnumWindows returns only after its last callback.
    struct Search {
        const std::string& start;
        std::string found;
    } search{start};
    ::EnumWindows(
        [](HWND window, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            const std::string title = support::TextOf(window);
            // TRUE goes on to the next window and FALSE ends the search, so the first match is
            // kept. With no match the answer stays an empty string.
            if (!title.starts_with(wanted.start)) return TRUE;
            wanted.found = title;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(ObjectTree, OpensAnotherFileFromTheEditorsOwnFileListWhenTheSystemsDialogIsOff) {
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "other.pan");
    // Set before `edit` starts the editor, so that its own list comes up in place of the system's
    // dialog.
    library.setOptions("PLDCDB=1");
    std::string title, outline;
    edit([&](HWND main, HWND tree) {
        user.click(DesignSurfaceIn(main));
        user.press({VK_MENU, 'F'});
        user.press({'O'});
        support::Require(support::WaitUntil([] { return WindowTitled("Open file") != nullptr; }),
                         "see the file list");
        support::SaveScreenshot(WindowTitled("Open file"), "file-list.bmp");
        user.type("other.pan\r");
        // The title holds the whole path of the file, and the test knows only how it begins and
        // ends. Both are compared for that reason, and the outline is read only after the title
        // has changed.
        EXPECT_TRUE(support::WaitUntil([&] { return TitleBeginning("PLD - ").ends_with("other.pan"); }));
        title = TitleBeginning("PLD - ");
        outline = Outline(tree);
        // The window's title has changed: the fixture closes it by its handle.
    });
    EXPECT_TRUE(title.ends_with("\\other.pan")) << title;
    EXPECT_EQ(outline, "INVOICE [Invoices], ORDERS [" + kLongDescription + "], $temppan [No description]");
}

/// Of a stored menu: the id and parent id of the item with this text, and its kind letter.
std::string StoredMenuItem(const std::string& member, const std::string& text) {
    // The item's numbers lie at fixed distances before its text: the id 8 bytes before, the
    // parent's id 6 bytes before, and the kind letter 2 bytes before. For a text at offset 100
    // they are read at 92, 94 and 98.
    const std::size_t at = member.find(text);
    // Without 8 bytes in front of the text the offsets would wrap below zero, so such a place
    // counts as missing, as does a text that is not found.
    if (at == std::string::npos || at < 8) return "missing";
    const auto word = [&](std::size_t offset) {
        return std::to_string(common::Load<std::int16_t>(common::AsBytes(member), offset));
    };
    const char kind = member[at - 2];
    // An item with id 21 under item 1 that opens further items gives "21 under 1 with items".
    return word(at - 8) + " under " + word(at - 6) + (kind == 's' ? " with items" : "");
}

TEST(EditorMenus, ANestedMenuAddedToANewPanelIsSavedUnderAFreeNameThatThePanelNames) {
    ::SetEnvironmentVariableA("PLDDBG", "0");
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE));
    ShippedRuntime library("pld");
    support::User user(library.module());
    EditorFileCall call;
    common::CopyPadded(call.fileName, "menus.pan");
    user.during([&] { library.call(FunctionCode::RunPanelEditor, &call); },
                [&] {
                    // The file does not exist yet, so the question comes before the main window
                    // does.
                    user.answerMessageBox("Open file", IDYES);
                    HWND main = nullptr;
                    support::Require(support::WaitUntil(
                                         [&] { return (main = WindowTitled("PLD - menus.pan")) != nullptr; }),
                                     "see the editor");
                    user.click(ToolPoint("Menu"));
                    HWND dialog = nullptr;
                    support::Require(support::WaitUntil([&] {
                                         dialog = WindowTitled("Menu");
                                         // Another window may have the same title, but the menu
                                         // editor is not a child window. Its style tells them
                                         // apart.
                                         return dialog != nullptr &&
                                                (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
                                     }),
                                     "see the menu editor");
                    // Two lines are offered; a third, one level deeper, goes under the second.
                    user.press({VK_RETURN});
                    user.press({VK_RETURN});
                    // The two signs in front set the level: ~File is at the top, ~Open is one
                    // level down, and this line goes two down, under ~Open. The number after the
                    // tab becomes the item's id, as the stored "22 under 21" shows.
                    user.type("==~Recent\t22");
                    support::SaveScreenshot(dialog, "menu-editor.bmp");
                    user.click(WindowTitled("&OK"));
                    // The main window is closed next, so the dialog has to be gone first.
                    support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                                     "see the menu editor closed");
                    user.clickCloseBox(main);
                    // The new panel is unsaved, so closing asks about it. Yes leads on to the
                    // dialog for its name, and the editor ends once that is given.
                    user.answerMessageBox("Exit current panel", IDYES);
                    support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                                     "see the panel name dialog");
                    user.type("orders\r");
                });

    const support::StoredFile stored = support::ReadStoredFile("menus.pan");
    EXPECT_EQ(stored.flaws, "");
    ASSERT_EQ(stored.members.count("$menu001"), 1u) << "the first free number after 000";
    const std::string& menu = stored.members.at("$menu001");
    // A parent of 0 marks an item of the menu bar itself. ~Open has become an item that opens
    // others because ~Recent was put under it.
    EXPECT_EQ(StoredMenuItem(menu, "~File"), "1 under 0 with items");
    EXPECT_EQ(StoredMenuItem(menu, "~Open"), "21 under 1 with items");
    EXPECT_EQ(StoredMenuItem(menu, "~Recent"), "22 under 21");
    ASSERT_EQ(stored.members.count("ORDERS"), 1u);
    EXPECT_NE(stored.members.at("ORDERS").find("$menu001"), std::string::npos) << "the panel names its menu";
    // Naming the menu is not enough to show it: the stored panel must also keep rows for the menu
    // bar.
    EXPECT_NE(StoredGeometry("menus.pan", Name("ORDERS")).menuRows, 0) << "and shows it as its menu bar";
}

}  // namespace
}  // namespace editor
