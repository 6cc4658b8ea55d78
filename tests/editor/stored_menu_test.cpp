// The menu of a panel stored in the user's file, opened in the menu editor, changed and saved again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/menus/menu_editor.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// One line of a menu to be written. The parent is the id of the submenu item that holds it, 0 at
// the top: {21, 1, "~Open"} lies within {1, 0, "~File"}, which is therefore of the kind Submenu.
struct StoredItem {
    std::int16_t id;
    std::int16_t parent;
    std::string text;
    runtime::MenuItemKind kind = runtime::MenuItemKind::Plain;
};

/// A panel file with the panel ORDERS, whose menu holds the items, each text six characters wide; with
/// `everyNumber` the file holds a menu of every other number too.
void WritePanelWithMenu(const Name& menu, const std::vector<StoredItem>& items, bool everyNumber = false) {
    ShippedRuntime writer("kv3local");
    ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
    constexpr std::uint16_t kWidth = 6;
    auto block = std::make_unique<MenuBlock>();
    const std::size_t itemLength = MenuBlock::kItemNumbers + MenuBlock::kItemLetters + kWidth;
    // The header takes the length of all items in bytes, while itemCount below takes their number.
    // An item is 6 bytes of numbers, 2 of letters and 6 of text, so 600 items make 600 * 14 = 8400
    // bytes, which fits the 16-bit word.
    block->header.items = static_cast<std::uint16_t>(items.size() * itemLength);
    block->header.item.texts = block->header.item.caption = kWidth;
    block->numbers.itemCount = static_cast<std::int16_t>(items.size());
    block->letters.name = menu;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const StoredItem& item = items[index];
        std::uint8_t* at = block->items.data() + index * itemLength;
        const runtime::MenuItemNumbers numbers{item.id, item.parent, 0};
        const runtime::MenuItemLetters letters{item.kind, 0};
        std::memcpy(at, &numbers, sizeof numbers);
        std::memcpy(at + sizeof numbers, &letters, sizeof letters);
        std::string text = item.text;
        // Items lie at a fixed stride, so each text has to fill its width exactly: "M1" gets four
        // blanks behind it, and a text longer than six characters would be cut.
        text.resize(kWidth, ' ');
        std::memcpy(at + sizeof numbers + sizeof letters, text.data(), kWidth);
    }
    WindowBlock window;
    window.state = {.width = 80, .height = 25};
    window.definition.name = Name("WRITER");
    ASSERT_EQ(writer.call(FunctionCode::OpenWindow, &window), 0);
    ASSERT_EQ(writer.call(FunctionCode::SetMenuDef, block.get()), 0);
    ASSERT_EQ(writer.call(FunctionCode::WriteMenu), 0);
    for (int number = 1; everyNumber && number <= 999; ++number) {
        // The last three characters give the number its leading zeros: 7 makes "007", 45 makes
        // "0045" and so "045", 999 makes "00999" and so "999".
        std::string name = "00" + std::to_string(number);
        block->letters.name = Name("$menu" + name.substr(name.size() - 3));
        if (block->letters.name == menu) continue;
        writer.call(FunctionCode::RemoveMenu);
        ASSERT_EQ(writer.call(FunctionCode::SetMenuDef, block.get()), 0);
        ASSERT_EQ(writer.call(FunctionCode::WriteMenu), 0);
    }
    PanelHeaderBlock header{.geometry{.width = 40, .height = 10, .cellWidth = 8, .cellHeight = 16},
                            .properties{.name = Name("ORDERS")}};
    header.properties.menuName = menu;
    ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &header), 0);
    ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
    writer.call(FunctionCode::CloseFile);
}

/// Of a stored menu: the words of the item with this text, "id parent key".
std::string ItemWords(const std::string& member, const std::string& text) {
    // The first match counts, so a text that begins others has to lie before them: "M2" is found
    // at item 2 since M20 comes later. A match nearer than 8 bytes to the start has no room for
    // the words before it, and subtracting 8 would wrap round.
    const std::size_t at = member.find(text);
    if (at == std::string::npos || at < 8) return "missing";
    const auto word = [&](std::size_t offset) {
        return std::to_string(common::Load<std::int16_t>(common::AsBytes(member), offset));
    };
    // For a text at byte 108 the id is read at 100, the parent at 102 and the key at 104; the two
    // bytes between the key and the text are the item's letters.
    return word(at - 8) + " " + word(at - 6) + " " + word(at - 4);
}

class StoredMenu : public EditorSession {
protected:
    /// Runs the editor on ORDERS of designs.pan; the menu tool opens the menu editor.
    void editMenu(const std::function<void(HWND dialog)>& inEditor) {
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
        run(call, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            user.click(ToolPoint("Menu"));
            HWND dialog = nullptr;
            const bool shown = support::WaitUntil([&] {
                dialog = WindowTitled("Menu");
                return dialog != nullptr && (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
            });
            // A dialog that did not appear is handed on as null, so the tests check for that
            // before they send keys.
            inEditor(shown ? dialog : nullptr);
            user.clickCloseBox(main);
            // OK in the menu editor changes the panel in memory; Yes here is what stores it. So a
            // test reads the file once editMenu has returned, not within its own lambda.
            user.answerMessageBox("Exit current panel", IDYES);
        });
    }
};

TEST_F(StoredMenu, IsOpenedForEditingTakesAKeyWithF4AndIsSavedUnderItsOwnName) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WritePanelWithMenu(
        Name("$menu004"), {{1, 0, "~File", runtime::MenuItemKind::Submenu}, {21, 1, "~Open"}}));
    editMenu([&](HWND dialog) {
        support::Require(dialog != nullptr, "see the menu editor");
        // On to the second line, and its key.
        user.press({VK_RETURN});
        user.press({VK_TAB});
        user.press({VK_TAB});
        user.press({VK_F4});
        user.press({VK_F6});
        support::SaveScreenshot(dialog, "stored-menu.bmp");
        user.click(WindowTitled("&OK"));
        support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                         "see the menu editor closed");
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("$menu005"), 0u) << "saved again under its own name";
    ASSERT_EQ(stored.members.count("$menu004"), 1u);
    EXPECT_EQ(ItemWords(stored.members.at("$menu004"), "~File"), "1 0 0");
    // The third word is the key. It was written as 0 and is 320 once F6 is taken; ~File, which got
    // none, keeps its 0. The id and the parent have to come through the editing unchanged.
    EXPECT_EQ(ItemWords(stored.members.at("$menu004"), "~Open"), "21 1 320") << "F6 taken with F4";
}

TEST_F(StoredMenu, TakesTheLineKeysOnTheButtonsAsMeantForNoLine) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(
        WritePanelWithMenu(Name("$menu001"), {{5, 0, "~Quit"},
                                              {6, 0, "~Exit"},
                                              {1, 0, "~File", runtime::MenuItemKind::Submenu},
                                              {21, 1, "~Open"}}));
    editMenu([&](HWND dialog) {
        support::Require(dialog != nullptr, "see the menu editor");
        // From the first line back to a button, where the keys that delete, mark and insert a line are
        // pressed.
        user.press({VK_SHIFT, VK_TAB});
        // Were the keys taken for the line that was left, F3 would delete ~Quit, F5 would mark
        // ~Exit, which had moved up, and F2 would add a line. The checks below therefore look at
        // these first two items.
        for (const int key : {VK_F3, VK_F5, VK_F2}) user.press({key});
        user.click(WindowTitled("&OK"));
        support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                         "see the menu editor closed");
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    ASSERT_EQ(stored.members.count("$menu001"), 1u);
    const std::string& menu = stored.members.at("$menu001");
    for (const auto& [text, words] : {std::pair{"~Quit", "5 0 0"}, {"~Exit", "6 0 0"}, {"~Open", "21 1 0"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ItemWords(menu, text), words);
        const std::size_t at = menu.find(text);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(menu[at - 2], static_cast<char>(runtime::MenuItemKind::Plain)) << "not marked";
    }
}

TEST_F(StoredMenu, IsNotSavedOverAnotherWhenTheFileHasNoFreeNumberForIt) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WritePanelWithMenu(Name("$menu004"), {{1, 0, "~File"}}, true));
    // $menu999 is the one to watch: a search that stopped at the last number and wrote there would
    // replace it. The text is copied out, as the StoredFile it comes from ends with this
    // statement.
    const std::string before = support::ReadStoredFile("designs.pan").members.at("$menu999");
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        // A new panel's menu is to take a number of its own.
        user.click(ToolPoint("Menu"));
        support::Require(support::WaitUntil([] { return WindowTitled("Menu") != nullptr; }),
                         "see the menu editor");
        user.click(WindowTitled("&OK"));
        SaveNewPanel(user, "other");
        // Two boxes of one title come in turn, first the reason and then the outcome. Both have to
        // be answered before the editor can take the click on its close box.
        EXPECT_EQ(user.answerMessageBox("Save panel"), "The file has no free menu number left");
        EXPECT_EQ(user.answerMessageBox("Save panel"), "The panel could not be saved");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDNO);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.members.count("OTHER"), 0u);
    EXPECT_EQ(stored.members.at("$menu999"), before);
}

/// Item n's text is "Mn"; the first twelve are nested each in the one before.
std::vector<StoredItem> ManyItems(int count) {
    std::vector<StoredItem> items;
    for (int id = 1; id <= count; ++id) {
        const bool nested = id <= 12;
        // Items 1 to 11 are submenus, each holding the next; item 12 ends the chain and holds
        // nothing, so it is plain. From 13 on the items stand at the top with the parent 0, which
        // id - 1 gives for item 1 too.
        const auto kind = nested && id < 12 ? runtime::MenuItemKind::Submenu : runtime::MenuItemKind::Plain;
        items.push_back({static_cast<std::int16_t>(id), static_cast<std::int16_t>(nested ? id - 1 : 0),
                         "M" + std::to_string(id), kind});
    }
    return items;
}

TEST_F(StoredMenu, OfMoreItemsThanTheEditorShowsIsNotOpened) {
    ShipEditorPanels();
    // One item more than the 600 that the next test opens and edits, so the two tests pin the
    // limit from both sides.
    ASSERT_NO_FATAL_FAILURE(WritePanelWithMenu(Name("$menu001"), ManyItems(601)));
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.click(ToolPoint("Menu"));
        EXPECT_EQ(user.answerMessageBox("Menu"), "The menu has more items than the menu editor can show");
        user.clickCloseBox(main);
    });
}

TEST_F(StoredMenu, KeepsItsTenLevelsAndAFullListOfLinesWhereALineIsInserted) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WritePanelWithMenu(Name("$menu001"), ManyItems(600)));
    editMenu([&](HWND dialog) {
        support::Require(dialog != nullptr, "see the menu editor");
        // The list is full: a line inserted would push the last one out.
        user.press({VK_F2});
        user.click(WindowTitled("&OK"));
        support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }),
                         "see the menu editor closed");
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    ASSERT_EQ(stored.members.count("$menu001"), 1u);
    const std::string& menu = stored.members.at("$menu001");
    EXPECT_EQ(ItemWords(menu, "M600"), "600 0 0") << "the last line kept";
    EXPECT_EQ(ItemWords(menu, "M2"), "2 1 0");
    EXPECT_EQ(ItemWords(menu, "M10"), "10 9 0") << "the tenth level";
    // Item 12 was written under item 11, on the twelfth level. Held to the tenth, it becomes a
    // sibling of item 10, whose parent is item 9.
    EXPECT_EQ(ItemWords(menu, "M12"), "12 9 0") << "deeper ones stay on the tenth";
}

TEST_F(StoredMenu, NamedAsThePanelToEditIsNotLoadedAsANewPanelNorSavedOver) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WritePanelWithMenu(Name("MAINMENU"), {{21, 0, "~Open"}}));
    const std::string menu = support::ReadStoredFile("designs.pan").members.at("MAINMENU");

    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("MAINMENU");
    // With this flag the panel counts as changed, so closing asks whether to save it and the save
    // is gone through.
    call.name.modified = 'y';
    run(call, [&] {
        EXPECT_EQ(user.answerMessageBox("MAINMENU"), "Panel cannot be loaded");
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.clickCloseBox(main);
        // Had the editor kept MAINMENU as the panel's name, Yes would save under that name, over
        // the menu, and the name dialog awaited next would not come.
        user.answerMessageBox("Exit current panel", IDYES);
        // Unnamed, the panel is saved under a name of the user's.
        support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                         "see the panel name dialog");
        user.type("other\r");
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    // A missing member ends the test here, since at() on the next line would throw for it.
    ASSERT_EQ(stored.members.count("MAINMENU"), 1u);
    EXPECT_EQ(stored.members.at("MAINMENU"), menu) << "the menu is kept as it was";
    EXPECT_EQ(stored.members.count("OTHER"), 1u);
}

}  // namespace
}  // namespace editor
