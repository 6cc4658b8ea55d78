// Saving, naming and deleting panels of a file whose panels have menus, some of them shared.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/refused_writes.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// File > Save as, by its letter.
void ChooseSaveAs(support::User& user) {
    user.press({VK_MENU, 'F'});
    user.type("a");
    support::AwaitWindowTitled("Panel name");
}

/// The menu that the stored PANEL of designs.pan names.
Name StoredMenuName(const Name& panel) {
    ShippedRuntime reader("kv3local");
    PanelHeaderBlock header{.properties{.name = panel}};
    // Each step needs the one before it: the file open, the panel loaded, then its definition
    // asked for. The first result other than 0 ends the chain; the test then counts as failed but
    // still goes on with the name the header holds.
    const bool read = support::OpenPanelFile(reader, "designs.pan") == 0 &&
                      reader.callWithName(FunctionCode::LoadPanel, panel) == 0 &&
                      reader.call(FunctionCode::GetPanelDef, &header) == 0;
    EXPECT_TRUE(read) << "read " << panel.trimmed();
    return header.properties.menuName;
}

std::string MemberNames(const support::StoredFile& file) {
    std::string names;
    for (const auto& member : file.members) names += member.first + " ";
    return names;
}

class SavedDesigns : public EditorSession {
protected:
    // googletest builds the fixture anew for each test, and the copy replaces a designs.pan
    // already there, so what one test deletes or saves is not met by the next.
    SavedDesigns() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/saved_designs.pan", "designs.pan");
    }

    /// Runs the editor on PANEL of designs.pan (a new panel for a blank name) and does ACTIONS once it waits.
    void onPanel(const Name& panel, const std::function<void(HWND main)>& actions) {
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = panel;
        run(call, [&] { actions(waitForMainWindow("PLD - designs.pan")); });
    }
};

TEST_F(SavedDesigns, AFailedSaveLeavesTheFileAsItWas) {
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "save as" : "save");
        const support::StoredFile before = support::ReadStoredFile("designs.pan");
        onPanel(Name("ORDERS"), [&](HWND main) {
            // The menu's second item takes F6 as its key.
            user.click(ToolPoint("Menu"));
            HWND dialog = nullptr;
            // A child window of the same title is passed over until the top-level dialog is there.
            // The lambda leaves the handle in dialog, which the wait for its closing needs.
            support::Require(support::WaitUntil([&] {
                                 dialog = WindowTitled("Menu");
                                 return dialog != nullptr &&
                                        (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
                             }),
                             "see the menu editor");
            user.press({VK_RETURN});
            user.press({VK_TAB});
            user.press({VK_TAB});
            // F4 makes the editor take the next key as the item's key instead of acting on it. The
            // save then has a changed menu to write, which a half-done save would leave behind.
            user.press({VK_F4});
            user.press({VK_F6});
            user.click(WindowTitled("&OK"));
            support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                             "see the menu editor closed");
            {
                // The menu can be written; the panel, which holds its description, cannot.
                refusedText = "of the day";
                // The library's WriteFile stays replaced until the closing brace. The text to
                // refuse is set before that, and the message box is answered inside the block, so
                // the whole attempt to save meets the refusing function.
                const support::ImportPatch fullDisk(library.module(), "WriteFile", RefuseWritesHolding);
                if (saveAs) {
                    ChooseSaveAs(user);
                    user.type("copy\r");
                } else {
                    user.press({VK_CONTROL, 'S'});
                }
                EXPECT_EQ(user.answerMessageBox("Save panel", IDOK), "The panel could not be saved");
                refusedText = {};
            }
            user.clickCloseBox(main);
            // The change is still unsaved, so closing asks about it. Yes would try the save again,
            // now with writes allowed, and alter the file that is compared below.
            user.answerMessageBox("Exit current panel", IDNO);
        });
        const support::StoredFile after = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(after.flaws, "");
        EXPECT_EQ(MemberNames(after), MemberNames(before));
        EXPECT_TRUE(after.members == before.members) << "no menu written for a panel that was not";
    }
}

// ORDERS names $menu004, and $menu005 is in the file as well, so the copy's menu goes to $menu006.
// ORDERS itself must go on naming $menu004, or both panels would share the copy's menu.
TEST_F(SavedDesigns, SaveAsGivesTheMenuTheFirstFreeNumberAfterItsOwn) {
    onPanel(Name("ORDERS"), [&](HWND main) {
        ChooseSaveAs(user);
        user.type("copy\r");
        user.clickCloseBox(main);
    });
    EXPECT_EQ(StoredMenuName(Name("COPY")), Name("$menu006"));
    EXPECT_EQ(StoredMenuName(Name("ORDERS")), Name("$menu004"));
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    for (const char* menu : {"$menu004", "$menu005", "$menu006"})
        EXPECT_EQ(stored.members.count(menu), 1u) << menu;
}

TEST_F(SavedDesigns, ANewNameIsQuestionedWhenCobolCannotTakeItOrAPanelHasIt) {
    onPanel(Name(""), [&](HWND main) {
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        // With cells of 8 by 16 pixels this is x = 2 * 8 + 4 = 20 and y = 2 * 16 + 8 = 40, the
        // middle of a cell, clear of its edges.
        user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 2 * kCellHeight + 8));
        ChooseMenu(user, 'I', 'e');
        user.press({VK_CONTROL, 'S'});
        support::AwaitWindowTitled("Panel name");
        // A blank within the name: back to the dialog, where the name is typed again.
        user.type("or ders\r");
        EXPECT_EQ(user.answerMessageBox("New panel", IDCANCEL),
                  "Invalid COBOL name may cause generator problems");
        // The dialog still holds the seven characters of "or ders". End puts the caret behind
        // them, and eight backspaces take them away with one to spare; a letter left over would
        // become part of the new name.
        user.press({VK_END});
        for (int letter = 0; letter < 8; ++letter) user.press({VK_BACK});
        user.type("invoice\r");
        EXPECT_EQ(user.answerMessageBox("New panel", IDOK), "Panel already exists");
        // ChooseSaveAs below waits for a window of this same title. Were the old dialog still
        // open, that wait would end at once and the next name could be typed into the wrong one.
        support::Require(support::WaitUntil([] { return WindowTitled("Panel name") == nullptr; }),
                         "see the name dialog closed");

        // Letters, digits and a hyphen: taken without a question.
        ChooseSaveAs(user);
        user.type("new-1\r");
        support::Require(support::WaitUntil([] { return WindowTitled("Panel name") == nullptr; }),
                         "see the name dialog closed");
        user.waitUntilIdle();
        EXPECT_EQ(WindowTitled("New panel"), nullptr);
        user.clickCloseBox(main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("NEW-1"), 1u);
    EXPECT_EQ(stored.members.count("OR DERS"), 0u);
    // INVOICE is the new panel now, with its field.
    ShippedRuntime reader("kv3local");
    // LoadStoredPanel asserts inside a function of its own, which ends that function and not the
    // test; the macro stops the test here when the panel is not loaded.
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("INVOICE")));
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
}

TEST_F(SavedDesigns, DeletingAPanelKeepsAMenuThatAnotherPanelNames) {
    onPanel(Name("ORDERS"), [&](HWND main) {
        user.press({VK_MENU, 'F'});
        user.type("d");
        EXPECT_EQ(user.answerMessageBox("Delete", IDYES), "Are you sure?");
        support::Require(support::WaitUntil([&] { return DesignSurfaceIn(main) != nullptr; }),
                         "see a new panel");
        // The new panel in the deleted one's place has no changes, so no question about saving is
        // expected here.
        user.clickCloseBox(main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("ORDERS"), 0u);
    EXPECT_EQ(stored.members.count("$menu004"), 1u) << "INVOICE's menu too";
    EXPECT_EQ(StoredMenuName(Name("INVOICE")), Name("$menu004"));
}

}  // namespace
}  // namespace editor
