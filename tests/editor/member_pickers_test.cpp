// The menu and toolbar pickers of the panel's rows, used as a user does: their pop-up menu deletes a
// member of the file, the menu editor edits the menu chosen, and one undo takes a toolbar change back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/records/panel_header.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/property_rows.h"
#include "tests/support/files.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

constexpr std::size_t kMenuRow = 4, kToolbarRow = 5;

/// MENUS of pickers.pan, whose menu is "$menu001" and toolbar "$tbar001"; the file also holds "$menu002"
/// and "$tbar005", which it does not name.
class MemberPickers : public PropertyRowSession {
protected:
    MemberPickers() {
        call.setFile("pickers.pan");
        call.name.panel = Name("MENUS");
        title = "PLD - pickers.pan";
    }

    /// Opens the picker of the row, which starts on the panel's own member, and moves to the next one.
    void openOnTheOtherMember(std::size_t row) {
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
        user.click(valueCell(1));
        user.click(valueCell(row));
        waitForPicker();
        user.press({VK_DOWN});
    }
};

struct MemberDelete {
    const char* name;
    std::size_t row;
    const char* member;
    int answer;
};

class MemberDeletes : public MemberPickers, public ::testing::WithParamInterface<MemberDelete> {};

TEST_P(MemberDeletes, AskFirstAndTakeTheMemberFromTheFile) {
    const MemberDelete& each = GetParam();
    const bool deletes = each.answer == IDYES;
    // The panel itself is not changed.
    changesPanel = false;
    edit([&] {
        openOnTheOtherMember(each.row);
        // The pop-up menu of the row under the cursor, as the font and colour lists have it.
        user.press({VK_F2});
        user.press({'D'});
        EXPECT_EQ(user.answerMessageBox("Delete", each.answer),
                  "Are you sure?  This action may effect other panels!");
        waitForPicker();
        if (deletes) {
            EXPECT_TRUE(support::WaitUntil([&] { return !PickerLists(picker(), each.member); }))
                << "the member gone from the list";
        }
        support::SaveScreenshot(mainWindow, std::string("delete-") + each.name + ".bmp");
        user.press({VK_ESCAPE});
        waitForPickerToClose();
    });
    const support::StoredFile stored = support::ReadStoredFile("pickers.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count(each.member), deletes ? 0u : 1u);
    for (const char* named : {"MENUS", "$menu001", "$tbar001"})
        EXPECT_EQ(stored.members.count(named), 1u) << named << " stays";
}

INSTANTIATE_TEST_SUITE_P(FromThePickersMenu, MemberDeletes,
                         ::testing::Values(MemberDelete{"Menu", kMenuRow, "$menu002", IDYES},
                                           MemberDelete{"MenuKept", kMenuRow, "$menu002", IDNO},
                                           MemberDelete{"Toolbar", kToolbarRow, "$tbar005", IDYES},
                                           MemberDelete{"ToolbarKept", kToolbarRow, "$tbar005", IDNO}),
                         [](const ::testing::TestParamInfo<MemberDelete>& each) {
                             return std::string(each.param.name);
                         });

TEST_F(MemberPickers, EditAnotherMenuChosenAndSaveItUnderItsOwnName) {
    edit([&] {
        openOnTheOtherMember(kMenuRow);
        user.press({VK_RETURN});
        const HWND dialog = AwaitMenuEditor();
        // Under "~Edit", the only line of "$menu002", an item of its own.
        user.press({VK_RETURN});
        user.type("=~Copy");
        support::SaveScreenshot(dialog, "menu-from-picker.bmp");
        EndMenuEditor(user, dialog, true);
        waitForPickerToClose();
        expectListed({"Panel", "MENUS", "", "Menus", "$menu002", "$tbar001"});
    });
    const support::StoredFile stored = support::ReadStoredFile("pickers.pan");
    EXPECT_EQ(SavedOrders("pickers.pan", "MENUS").header().properties.menuName.trimmed(), "$menu002");
    ASSERT_EQ(stored.members.count("$menu002"), 1u);
    EXPECT_NE(stored.members.at("$menu002").find("~Copy"), std::string::npos) << "the item saved";
    ASSERT_EQ(stored.members.count("$menu001"), 1u);
    EXPECT_EQ(stored.members.at("$menu001").find("~Copy"), std::string::npos) << "the panel's menu before";
}

TEST_F(MemberPickers, EditThePanelsOwnMenuFromThePopUpMenu) {
    edit([&] {
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
        user.click(valueCell(1));
        user.click(valueCell(kMenuRow));
        waitForPicker();
        user.press({VK_F2});
        user.press({'E'});
        const HWND dialog = AwaitMenuEditor();
        // After "~File" and "=~Open", the lines of "$menu001".
        user.press({VK_RETURN});
        user.press({VK_RETURN});
        user.type("=~Save");
        EndMenuEditor(user, dialog, true);
        // The list goes on, and Esc leaves the menu edited.
        waitForPicker();
        user.press({VK_ESCAPE});
        waitForPickerToClose();
    });
    const support::StoredFile stored = support::ReadStoredFile("pickers.pan");
    EXPECT_EQ(SavedOrders("pickers.pan", "MENUS").header().properties.menuName.trimmed(), "$menu001");
    ASSERT_EQ(stored.members.count("$menu001"), 1u);
    EXPECT_NE(stored.members.at("$menu001").find("~Save"), std::string::npos) << "the item saved";
}

TEST_F(MemberPickers, MakeANewToolbarFromThePopUpMenu) {
    edit([&] {
        openOnTheOtherMember(kToolbarRow);
        user.press({VK_F2});
        user.press({'N'});
        waitForPickerToClose();
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar000"});
    });
    const std::string toolbar(SavedOrders("pickers.pan", "MENUS").header().properties.toolbar.trimmed());
    EXPECT_EQ(toolbar, "$tbar002") << "the first free name";
    EXPECT_EQ(support::ReadStoredFile("pickers.pan").members.count(toolbar), 1u);
}

TEST_F(MemberPickers, TakeBackAToolbarChangedThereWithOneUndo) {
    edit([&] {
        openOnTheOtherMember(kToolbarRow);
        user.press({VK_RETURN});
        waitForPickerToClose();
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar005"});
        ChooseMenu(user, 'E', 'u');
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
        // A second undo brings the change back, and a third takes it back again.
        ChooseMenu(user, 'E', 'u');
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar005"});
        ChooseMenu(user, 'E', 'u');
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
    });
    const StoredPanelHeader header = SavedOrders("pickers.pan", "MENUS").header();
    EXPECT_EQ(header.properties.toolbar.trimmed(), "$tbar001");
    EXPECT_EQ(header.properties.menuName.trimmed(), "$menu001");
}

TEST_F(MemberPickers, ChooseAnotherToolbarOfTheFileWithWhatItHolds) {
    edit([&] {
        openOnTheOtherMember(kToolbarRow);
        user.press({VK_RETURN});
        waitForPickerToClose();
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar005"});
    });
    const support::StoredFile stored = support::ReadStoredFile("pickers.pan");
    EXPECT_EQ(stored.flaws, "");
    const StoredPanelHeader header = SavedOrders("pickers.pan", "MENUS").header();
    EXPECT_EQ(header.properties.toolbar.trimmed(), "$tbar005");
    EXPECT_EQ(header.properties.menuName.trimmed(), "$menu001");
    // Saved from the toolbar as it was loaded, not as a new, empty one.
    ASSERT_EQ(stored.members.count("$tbar005"), 1u);
    EXPECT_NE(stored.members.at("$tbar005").find("Kept"), std::string::npos) << "its text kept";
    EXPECT_EQ(stored.members.count("$tbar001"), 1u) << "the panel's toolbar before stays in the file";
}

/// Whether a cell of the list takes input.
bool IsOpen(HWND cell) {
    return ::IsWindowEnabled(cell) && (::GetWindowLongA(cell, GWL_STYLE) & ES_READONLY) == 0;
}

TEST_F(MemberPickers, AStoredToolbarListsItsOwnRowsWithoutThePanelsMenuAndToolbar) {
    // Switching to the toolbar changes nothing.
    changesPanel = false;
    edit([&] {
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
        EXPECT_TRUE(IsOpen(valueCell(kMenuRow)));
        clickCell(2, 2);
        user.press({VK_F3});
        // The design cursor moved on the toolbar lists its panel.
        user.press({VK_RIGHT});
        expectListed({"Toolbar panel", "$tbar001"});
        EXPECT_FALSE(IsOpen(valueCell(kMenuRow))) << "the menu is the designed panel's";
        EXPECT_FALSE(IsOpen(valueCell(kToolbarRow))) << "the toolbar is the designed panel's";
        // Nor does a click on them open a picker.
        user.click(valueCell(1));
        user.click(valueCell(kMenuRow));
        user.waitUntilIdle();
        EXPECT_EQ(picker(), nullptr);
    });
    const StoredPanelHeader header = SavedOrders("pickers.pan", "MENUS").header();
    EXPECT_EQ(header.properties.menuName.trimmed(), "$menu001");
    EXPECT_EQ(header.properties.toolbar.trimmed(), "$tbar001");
}

}  // namespace
}  // namespace editor
