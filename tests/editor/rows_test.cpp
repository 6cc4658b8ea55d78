// Editing the property rows as a user does: in place, from a value list, in the wide text field laid over
// a row, and with each picker; what is applied is read back from the saved panel.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "editor/entry/call_block.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/property_rows.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

TEST_F(PropertyRowSession, EditsInPlaceInTheWideFieldAndFromTheValueList) {
    constexpr std::size_t kTitleRow = 3, kBorderRow = 6;
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        const std::size_t cellsShown = shownValues().size();
        // In place: the first click from another window edits the cell itself.
        user.click(valueCell(kTitleRow));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("Orders due");
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due"});
        // Now the title is edited at length in the field laid over its row.
        support::Require(support::WaitUntil([&] { return shownValues().size() == cellsShown + 1; }),
                         "see the wide field");
        support::SaveScreenshot(mainWindow, "wide-field.bmp");
        // A click on a row with a value list opens the list at once.
        user.click(valueCell(kBorderRow + 1));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "value-list.bmp");
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due", "", "", "d"});
    });
    const StoredPanelHeader header = SavedOrders("designs.pan").header();
    EXPECT_EQ(header.text(runtime::PanelText::Title), "Orders due");
    EXPECT_EQ(header.properties.windowStyle, runtime::WindowStyle::Dialog);
}

TEST_F(PropertyRowSession, OpensTheFontPickerAndChoosesANewMenuAndToolbar) {
    constexpr std::size_t kMenuRow = 4, kFontRow = 7;
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        // The first click from another window goes to the list; the next opens the row's picker.
        user.click(valueCell(1));
        user.click(valueCell(kFontRow));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "font-list.bmp");
        // Esc leaves the font as it was.
        user.press({VK_ESCAPE});
        waitForPickerToClose();
        user.click(valueCell(kMenuRow));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "menu-list.bmp");
        // "No menu" is the present value; "New menu" makes one in the menu editor.
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        EndMenuEditor(user, AwaitMenuEditor(), true);
        waitForPickerToClose();
        expectListed({"Panel", "ORDERS", "", "Orders", "$menu000"});
        // A panel without a toolbar gets a new one.
        user.click(valueCell(kMenuRow + 1));
        waitForPicker();
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        waitForPickerToClose();
        expectListed({"Panel", "ORDERS", "", "Orders", "$menu000", "$tbar000"});
    });
    const StoredPanelHeader header = SavedOrders("designs.pan").header();
    EXPECT_EQ(header.geometry.fontId, 0);
    // The new menu is saved with the panel, which names it.
    const std::string menu(header.properties.menuName.trimmed());
    EXPECT_TRUE(menu.starts_with("$menu") && menu != "$menu000") << menu;
    EXPECT_EQ(support::ReadStoredFile("designs.pan").members.count(menu), 1u) << menu;
    EXPECT_EQ(header.geometry.menuRows, -1);
    const std::string toolbar(header.properties.toolbar.trimmed());
    EXPECT_TRUE(toolbar.starts_with("$tbar") && toolbar != "$tbar000") << toolbar;
    EXPECT_EQ(support::ReadStoredFile("designs.pan").members.count(toolbar), 1u) << toolbar;
}

/// A choice in the menu or toolbar picker of MENUS, whose menu is "$menu001" and toolbar "$tbar001", and
/// what the saved panel names then.
struct MemberChoice {
    const char* name;
    std::size_t row;
    /// From the present one; "No ..." and "New ..." are the first two rows.
    std::vector<WORD> keys;
    std::string menu;
    std::string toolbar;
    /// A menu row other than "No menu" opens the menu editor, which is accepted or left with Esc.
    enum class MenuEditor { None, Accepted, LeftWithEsc } editor = MenuEditor::None;
};

class PanelMemberRows : public PropertyRowSession, public ::testing::WithParamInterface<MemberChoice> {};

TEST_P(PanelMemberRows, AreSavedAsChosen) {
    constexpr std::size_t kMenuRow = 4;
    const MemberChoice& choice = GetParam();
    call.setFile("pickers.pan");
    call.name.panel = Name("MENUS");
    title = "PLD - pickers.pan";
    // Nothing is changed, and the editor does not ask to save.
    changesPanel = choice.editor != MemberChoice::MenuEditor::LeftWithEsc;
    edit([&] {
        expectListed({"Panel", "MENUS", "", "Menus", "$menu001", "$tbar001"});
        user.click(valueCell(1));
        user.click(valueCell(choice.row));
        waitForPicker();
        for (const WORD key : choice.keys) user.press({key});
        user.press({VK_RETURN});
        if (choice.editor != MemberChoice::MenuEditor::None) {
            EndMenuEditor(user, AwaitMenuEditor(), choice.editor == MemberChoice::MenuEditor::Accepted);
        }
        if (choice.editor == MemberChoice::MenuEditor::LeftWithEsc) {
            // Another menu left so is not taken: the list goes on, and is left as well.
            waitForPicker();
            user.press({VK_ESCAPE});
        }
        waitForPickerToClose();
    });
    const StoredPanelHeader header = SavedOrders("pickers.pan", "MENUS").header();
    const support::StoredFile stored = support::ReadStoredFile("pickers.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(header.properties.menuName.trimmed(), choice.menu);
    // As the editor stores it; a panel left unchanged has it as the panel compiler gave it.
    if (choice.row == kMenuRow && changesPanel) {
        EXPECT_EQ(header.geometry.menuRows, choice.menu.empty() ? 0 : -1);
    }
    EXPECT_EQ(header.properties.toolbar.trimmed(), choice.toolbar);
    for (const std::string& member : {choice.menu, choice.toolbar}) {
        if (member.empty()) continue;
        EXPECT_EQ(stored.members.count(member), 1u) << member << " is in the file";
    }
    if (choice.row == kMenuRow && !choice.menu.empty() && choice.menu != "$menu003") {
        EXPECT_EQ(stored.members.count("$menu003"), 0u) << "a stored menu is saved under its own name";
    }
}

using Editor = MemberChoice::MenuEditor;
INSTANTIATE_TEST_SUITE_P(
    ChosenInThePicker, PanelMemberRows,
    ::testing::Values(
        MemberChoice{"AnotherMenu", 4, {VK_DOWN}, "$menu002", "$tbar001", Editor::Accepted},
        MemberChoice{"AnotherMenuLeftWithEsc", 4, {VK_DOWN}, "$menu001", "$tbar001", Editor::LeftWithEsc},
        MemberChoice{"NoMenu", 4, {VK_UP, VK_UP}, "", "$tbar001"},
        MemberChoice{"NewMenu", 4, {VK_UP}, "$menu003", "$tbar001", Editor::Accepted},
        MemberChoice{"NoToolbar", 5, {VK_UP, VK_UP}, "$menu001", ""},
        MemberChoice{"NewToolbar", 5, {VK_UP}, "$menu001", "$tbar002"}),
    [](const ::testing::TestParamInfo<MemberChoice>& each) { return std::string(each.param.name); });

/// Where the cell that shows this value stands among those shown.
std::size_t IndexOf(const std::vector<std::string>& values, const std::string& value) {
    const auto found = std::ranges::find(values, value);
    support::Require(found != values.end(), "see the value " + value);
    return static_cast<std::size_t>(found - values.begin());
}

TEST_F(PropertyRowSession, ListsAndSetsTheRowsOfAnActiveXControl) {
    editPickers();
    EmptyControlLog();
    edit([&] {
        chooseCalendarControl();
        pageToControlRows();
        awaitControlRows();
        support::SaveScreenshot(mainWindow, "control-rows.bmp");
        // An enumerated property, from the control's own values.
        const std::size_t path = IndexOf(shownValues(), "C:\\DATA");
        user.click(valueCell(path + 1));
        waitForPicker();
        support::SaveScreenshot(mainWindow, "control-values.bmp");
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        waitForPickerToClose();
        support::Require(support::WaitUntil([&] {
                             return shownValues().size() > path + 1 && shownValues()[path + 1] == "1";
                         }),
                         "see the style set");
        // An event: "ClickEx" is not "Click", which stays selected.
        user.click(valueCell(path + 4));
        waitForPicker();
        user.press({VK_UP});
        user.press({VK_RETURN});
        waitForPickerToClose();
        support::Require(support::WaitUntil([&] {
                             return shownValues().size() > path + 4 && shownValues()[path + 4] == "Selected";
                         }),
                         "see the event selected");
        // A long text, edited at length.
        user.click(valueCell(path));
        user.click(valueCell(path + 1));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("C:\\NEW\\DIR");
        user.press({VK_RETURN});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), "C:\\NEW\\DIR") >= 1; }),
            "see the new path");
    });
    const std::string items = SavedOrders("pickers.pan", "PICKERS").field(1).text(runtime::FieldText::Value);
    EXPECT_NE(items.find("/Click/"), std::string::npos) << items;
    EXPECT_NE(items.find("/Style=1"), std::string::npos) << items;
    EXPECT_NE(items.find("/ClickEx"), std::string::npos) << items;
    EXPECT_NE(items.find("/Path=C:\\\\NEW\\\\DIR"), std::string::npos) << items;
    const std::string log = ControlLog();
    EXPECT_NE(log.find("set Style=1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("set Path=C:\\NEW\\DIR\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("ClickEx"), std::string::npos) << log;
}

TEST_F(PropertyRowSession, RefusesAControlRowThatTheFieldHasNoRoomFor) {
    editPickers("FULLOCX");
    // A field holds 11000 bytes of texts; the control's items leave 4 of them.
    constexpr std::uint16_t kRoom = 11000;
    const std::string before =
        SavedOrders("pickers.pan", "FULLOCX").field<kRoom>(1).text(runtime::FieldText::Value);
    ASSERT_EQ(before.size(), 10996u);
    EmptyControlLog();
    // Nothing changed: the editor closes without asking.
    changesPanel = false;
    edit([&] {
        chooseCalendarControl();
        pageToControlRows();
        awaitControlRows();
        // The style: "/Style=1" would pass the field's room.
        user.click(valueCell(IndexOf(shownValues(), "C:\\DATA") + 1));
        waitForPicker();
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
    });
    EXPECT_EQ(SavedOrders("pickers.pan", "FULLOCX").field<kRoom>(1).text(runtime::FieldText::Value), before);
    EXPECT_EQ(ControlLog().find("set Style"), std::string::npos) << "the control keeps its style";
}

TEST_F(PropertyRowSession, RefusesATableRowThatTheFieldHasNoRoomFor) {
    constexpr std::size_t kFormatRow = 7;
    editPickers("FULLOCX");
    constexpr std::uint16_t kRoom = 11000;
    const std::string before =
        SavedOrders("pickers.pan", "FULLOCX").field<kRoom>(1).text(runtime::FieldText::Value);
    // Nothing changed: the editor closes without asking.
    changesPanel = false;
    edit([&] {
        chooseCalendarControl();
        // The picture, in its cell: its five letters pass the four bytes left.
        user.click(valueCell(1));
        for (std::size_t row = 1; row < kFormatRow; ++row) user.press({VK_DOWN});
        user.type("X(10)");
        user.press({VK_RETURN});
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
    });
    const auto saved = SavedOrders("pickers.pan", "FULLOCX").field<kRoom>(1);
    EXPECT_EQ(saved.text(runtime::FieldText::Value), before);
    EXPECT_EQ(saved.text(runtime::FieldText::Format), "");
}

TEST_F(PropertyRowSession, EditsTheSaveFileOfAnActiveXControlAgainWholeAndUndoubled) {
    // Longer than its cell, with backslashes that the item holds twice.
    const std::string kFile = "C:\\SAVED STATES\\CALENDAR\\FIRST.DAT";
    editPickers("SAVEFILE");
    EmptyControlLog();
    // The save file's is the last row, which the wide field takes over when the keys reach it.
    const auto editSaveFile = [&](const std::string& shown) {
        for (int row = 0; row < 20 && support::TextOf(user.focus()) != shown; ++row) user.press({VK_DOWN});
        support::Require(support::WaitUntil([&] { return support::TextOf(user.focus()) == shown; }),
                         "see the save file's name " + shown + " in the wide field");
    };
    edit([&] {
        chooseCalendarControl();
        pageToControlRows();
        editSaveFile("C:\\OLD.DAT");
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type(kFile);
        user.press({VK_RETURN});
        // Edited again: the wide field shows the whole name, once, and the end is added to.
        user.press({VK_UP});
        editSaveFile(kFile);
        user.press({VK_END});
        user.type("X");
        user.press({VK_RETURN});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), kFile.substr(0, 30)) == 1; }),
            "see the save file's row again");
    });
    const std::string items = SavedOrders("pickers.pan", "SAVEFILE").field(1).text(runtime::FieldText::Value);
    EXPECT_NE(items.find("/sav_file=C:\\\\SAVED STATES\\\\CALENDAR\\\\FIRST.DATX"), std::string::npos)
        << items;
    EXPECT_EQ(items.find("sav_file", items.find("sav_file") + 1), std::string::npos) << "one item: " << items;
    EXPECT_EQ(ControlLog().find("sav_file"), std::string::npos) << "the control is not told";
}

TEST_F(PropertyRowSession, AKeyRowLeftByAClickWithNothingPressedChangesNothing) {
    constexpr std::size_t kHelpKeyRow = 15;
    editPickers();
    bool asked = false;
    std::string editorCall = Packed(call);
    user.during([&] { library.call(FunctionCode::RunPanelEditor, editorCall.data()); },
                [&] {
                    support::Require(
                        support::WaitUntil([&] { return (mainWindow = WindowTitled(title)) != nullptr; }),
                        "see the editor's main window");
                    clickCell(1, 31);
                    expectListed({"Field", "QTY"});
                    user.click(valueCell(1));
                    for (std::size_t row = 1; row < kHelpKeyRow; ++row) user.press({VK_DOWN});
                    // The key row waits for a key; a click on another row leaves it.
                    user.click(valueCell(1));
                    user.clickCloseBox(mainWindow);
                    if (!support::WaitUntil([&] { return !::IsWindow(mainWindow); })) {
                        asked = true;
                        user.answerMessageBox("Exit current panel", IDNO);
                    }
                });
    EXPECT_FALSE(asked) << "the editor asked to save an unchanged panel";
}

TEST_F(PropertyRowSession, GivesAnActiveXControlTheWholeFontChosenInTheSystemsDialog) {
    editPickers();
    EmptyControlLog();
    const auto fontRow = [&] {
        const std::vector<std::string> values = shownValues();
        return std::ranges::find_if(values,
                                    [](const std::string& value) { return value.starts_with("name="); }) -
               values.begin();
    };
    edit([&] {
        chooseCalendarControl();
        pageToControlRows();
        support::Require(support::WaitUntil([&] { return fontRow() < std::ssize(shownValues()); }),
                         "see the control's font");
        user.click(valueCell(static_cast<std::size_t>(fontRow())));
        const HWND dialog = support::AwaitWindowTitled("Font");
        support::Require(support::WaitUntil([&] { return user.activeWindow() == dialog; }),
                         "see the font dialog take input");
        user.type("Liberation Mono");
        user.press({VK_TAB});
        user.type("Bold");
        user.press({VK_TAB});
        user.type("20");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] {
                             return std::ranges::count(shownValues(), "name=Liberation Mono;size=2000") == 1;
                         }),
                         "see the new font in its row");
    });
    // The whole font, longer than its row shows.
    constexpr std::string_view kFont = "name=Liberation Mono;size=200000;weight=900";
    const std::string items = SavedOrders("pickers.pan", "PICKERS").field(1).text(runtime::FieldText::Value);
    EXPECT_NE(items.find("/Font=" + std::string(kFont)), std::string::npos) << items;
    const std::string log = ControlLog();
    EXPECT_NE(log.find("set Font=" + std::string(kFont) + "\n"), std::string::npos) << log;
}

TEST_F(PropertyRowSession, GivesAnActiveXControlOnlyTheFontChosenAndRefusesOneLongerThanItTakes) {
    editPickers("FONTOCX");
    EmptyControlLog();
    const auto fontRow = [&] {
        const std::vector<std::string> values = shownValues();
        return static_cast<std::size_t>(
            std::ranges::find_if(values,
                                 [](const std::string& value) { return value.starts_with("name="); }) -
            values.begin());
    };
    // Chooses the font in the system's dialog, bold, with the effects given by their letters.
    const auto chooseFont = [&](const std::string& face, const std::string& size,
                                const std::vector<char>& effects) {
        if (!support::WaitUntil([&] { return fontRow() < shownValues().size(); })) {
            std::string seen;
            for (const std::string& each : shownValues()) seen += '[' + each + ']';
            support::Require(false, "see the control's font in " + seen);
        }
        user.click(valueCell(fontRow()));
        const HWND dialog = support::AwaitWindowTitled("Font");
        support::Require(support::WaitUntil([&] { return user.activeWindow() == dialog; }),
                         "see the font dialog take input");
        user.type(face);
        user.press({VK_TAB});
        user.type(effects.empty() ? "Bold" : "Bold Italic");
        user.press({VK_TAB});
        user.type(size);
        for (const char letter : effects) user.press({VK_MENU, static_cast<WORD>(letter)});
        user.press({VK_RETURN});
    };
    edit([&] {
        chooseCalendarControl();
        // The message's wide field fills the long-text buffer far past any font. On the way the help key's
        // row takes Down as its key, and the list goes on.
        constexpr int kToTheMessage = 16;
        user.click(valueCell(1));
        for (int row = 0; row < kToTheMessage; ++row) user.press({VK_DOWN});
        support::Require(support::WaitUntil([&] { return support::TextOf(user.focus()).size() == 120; }),
                         "see the whole message in the wide field");
        user.press({VK_DOWN});
        // On from the row after the message: a click on the list's first row shown could land on the message.
        for (int page = 0; page < 8; ++page) user.press({VK_NEXT});
        chooseFont("Liberation Mono", "20", {});
        support::Require(support::WaitUntil([&] {
                             return std::ranges::count(shownValues(), "name=Liberation Mono;size=2000") == 1;
                         }),
                         "see the new font in its row");
        // With all its effects this one passes the 80 characters that the control takes.
        chooseFont("Liberation Sans Narrow", "12", {'K', 'U'});
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
    });
    constexpr std::string_view kFont = "name=Liberation Mono;size=200000;weight=900";
    const std::string items = SavedOrders("pickers.pan", "FONTOCX").field(1).text(runtime::FieldText::Value);
    EXPECT_EQ(items, "--------cal.ocx     /Click/Font=" + std::string(kFont));
    const std::string log = ControlLog();
    EXPECT_NE(log.find("set Font=" + std::string(kFont) + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Narrow"), std::string::npos) << log;
}

TEST_F(PropertyRowSession, AListStoredWithoutAnItemLengthKeepsItsItemsWhenARowIsApplied) {
    // Files written long ago hold lists without an item length, which nothing now writes: the list's
    // width, height, maximum length (its two items), program length and item length are found in the
    // file, and its item length made 0.
    {
        std::ifstream in("pickers.pan", std::ios::binary);
        std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string lengths("\x78\x00\x28\x00\x14\x00\x0a\x00\x0a\x00", 10);
        const std::size_t at = file.find(lengths);
        support::Require(at != std::string::npos && file.find(lengths, at + 1) == std::string::npos,
                         "find the list's lengths once");
        file[at + 8] = 0;
        std::ofstream("pickers.pan", std::ios::binary) << file;
    }
    ASSERT_EQ(SavedOrders("pickers.pan", "LISTZERO").field(1).layout.itemLength, 0);
    editPickers("LISTZERO");
    edit([&] {
        clickCell(2, 4);
        clickCell(2, 4);
        expectListed({"Field", "OLDLIST"});
        user.click(valueCell(1));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("NEWLIST");
        user.press({VK_RETURN});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), "NEWLIST") == 1; }),
            "see the new name");
    });
    // The items read as the editor showed them, of the default length, not as items of one letter.
    StoredField list = SavedOrders("pickers.pan", "LISTZERO").field(1);
    EXPECT_EQ(list.layout.itemLength, 10);
    EXPECT_EQ(list.text(runtime::FieldText::Value), "apple     pear      ");
}

TEST_F(PropertyRowSession, MakesAColourAndAFontFromTheFieldsRowsAndChoosesThem) {
    // Without the system's dialogs: the editor's own ask for the font.
    ::SetEnvironmentVariableA("PLDCDB", "1");
    edit([&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        user.click(valueCell(1));
        user.press({VK_NEXT});
        // The border, then the font, the colour and the help key; the font's place among the cells shown.
        const auto rowsShow = [&](const std::string& font, const std::string& colour) {
            std::size_t place = 0;
            const std::vector<std::string> rows{"No", font, colour, "0"};
            const bool shown = support::WaitUntil([&] {
                const std::vector<std::string> values = shownValues();
                const auto found = std::ranges::search(values, rows);
                place = static_cast<std::size_t>(found.begin() - values.begin()) + 1;
                return !found.empty();
            });
            std::string seen;
            for (const std::string& each : shownValues()) seen += '[' + each + ']';
            support::Require(shown, "see font " + font + " and colour " + colour + " in " + seen);
            return place;
        };
        const auto retype = [&](HWND control, const std::string& text) {
            user.click(control);
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(text);
        };

        // A new colour, from the list's menu, is the one offered; Enter chooses it.
        user.click(valueCell(rowsShow("0", "0") + 1));
        waitForPicker();
        user.press({VK_F2});
        user.press({'N'});
        const HWND dialog = support::AwaitWindowTitled("Colour");
        const std::vector<HWND> fields = support::EditControlsOf(dialog);
        support::Require(fields.size() == 3, "see the colour's three fields");
        retype(fields[0], "Warning");
        retype(fields[1], "Red");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return WindowTitled("Colour") == nullptr; }),
                         "see the colour dialog close");
        waitForPicker();
        support::Require(
            support::WaitUntil([&] { return PickerLists(picker(), "011 Warning/Red/Default window"); }),
            "see the new colour listed");
        support::SaveScreenshot(mainWindow, "new-colour.bmp");
        user.press({VK_RETURN});
        waitForPickerToClose();
        const std::size_t font = rowsShow("0", "11");

        // Likewise a font, in the editor's own dialog.
        user.click(valueCell(font));
        waitForPicker();
        user.press({VK_F2});
        user.press({'N'});
        const HWND fontDialog = support::AwaitWindowTitled("Font");
        const std::vector<HWND> fontFields = support::EditControlsOf(fontDialog);
        support::Require(fontFields.size() == 4, "see the font's four fields");
        retype(fontFields[0], "Courier New");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return WindowTitled("Font") == nullptr; }),
                         "see the font dialog close");
        waitForPicker();
        support::Require(
            support::WaitUntil([&] { return PickerLists(picker(), "001 Courier New/08/16/var"); }),
            "see the new font listed");
        user.press({VK_RETURN});
        waitForPickerToClose();
        rowsShow("1", "11");
    });
    const StoredField amount = SavedOrders("designs.pan").field(5);
    EXPECT_EQ(amount.attributes.color, 11);
    EXPECT_EQ(amount.layout.fontId, 1);
}

/// The help topics that the editor asked the system's help for, by keyword.
struct AskedHelp {
    std::mutex guard;
    std::vector<std::string> keywords;
} askedHelp;

BOOL WINAPI RecordHelp(HWND, LPCSTR, UINT command, ULONG_PTR data) {
    const std::scoped_lock lock(askedHelp.guard);
    askedHelp.keywords.emplace_back(command == HELP_KEY ? reinterpret_cast<const char*>(data) : "");
    return TRUE;
}

TEST_F(PropertyRowSession, F1ShowsTheIntroductionOrThePropertiesOfTheListedObjectsKind) {
    constexpr std::string_view kIntroduction = "chapter b1 - an introduction to the cobol kv3 panel editor";
    constexpr std::size_t kTitleRow = 3;
    const support::ImportPatch help(library.module(), "WinHelpA", RecordHelp);
    // Help is asked for only where the editor's help file is.
    std::ofstream("pld.hlp").put(' ');
    const auto pressF1For = [&](std::string_view topic) {
        const std::size_t before = [] {
            const std::scoped_lock lock(askedHelp.guard);
            return askedHelp.keywords.size();
        }();
        user.press({VK_F1});
        const bool asked = support::WaitUntil([&] {
            const std::scoped_lock lock(askedHelp.guard);
            return askedHelp.keywords.size() > before;
        });
        const std::scoped_lock lock(askedHelp.guard);
        EXPECT_TRUE(asked && askedHelp.keywords.size() == before + 1 && askedHelp.keywords.back() == topic)
            << "F1 for " << topic << " asked " << askedHelp.keywords.size() - before << " topics, the last "
            << (askedHelp.keywords.empty() ? "" : askedHelp.keywords.back());
    };
    edit([&] {
        expectListed({"Panel", "ORDERS", "", "Orders"});
        clickCell(6, 30);
        pressF1For(kIntroduction);
        // F2 goes to the object tree.
        user.press({VK_F2});
        support::Require(support::WaitUntil([&] { return user.focus() == ObjectTreeIn(mainWindow); }),
                         "see the object tree take the keys");
        pressF1For(kIntroduction);

        // The wide field over the panel's title: help, and the typing goes on.
        const std::size_t cellsShown = shownValues().size();
        user.click(valueCell(1));
        user.click(valueCell(kTitleRow));
        support::Require(support::WaitUntil([&] { return shownValues().size() == cellsShown + 1; }),
                         "see the wide field");
        pressF1For("chapter e5 - panel properties");
        user.press({VK_END});
        user.type(" due");
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due"});

        // In the list itself, for the field under the design cursor.
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        user.click(valueCell(1));
        pressF1For("chapter e6 - field properties");
        support::SaveScreenshot(mainWindow, "help-asked.bmp");
    });
    EXPECT_EQ(SavedOrders("designs.pan").header().text(runtime::PanelText::Title), "Orders due");
}

}  // namespace
}  // namespace editor
