// What a save does with the panel's menu when the editor cannot hold all of it, and what it leaves behind
// when it fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "editor/menus/menu_editor.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/refused_writes.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/import_patch.h"
#include "tests/support/input.h"

namespace editor {
namespace {

#pragma pack(push, 1)

/// A menu of one item more than the editor's block holds, each text as wide as the editor makes them.
struct OversizedMenu {
    // With the limit at 600, as the messages in these tests have it, this gives 601: the smallest
    // menu that does not fit.
    static constexpr std::uint16_t kItems = MenuBlock::kMostItems + 1;
    static constexpr std::uint16_t kWidth = MenuBlock::kLongestText;
    // One item is its numbers, then its letters, then its text, with no gap between them, so the
    // item with id n begins (n - 1) * kItemLength bytes into the items.
    static constexpr std::uint16_t kItemLength = MenuBlock::kItemNumbers + MenuBlock::kItemLetters + kWidth;

    // From here on the order of the members is the layout handed to the runtime as one block. The
    // header states the length of each part after it, so a member added, moved or padded would put
    // the parts where the header does not say.
    std::int16_t returnCode = 0;
    MenuBlock::Header header{sizeof header,
                             sizeof numbers,
                             sizeof letters,
                             kItems* kItemLength,
                             {MenuBlock::kItemNumbers, MenuBlock::kItemLetters, kWidth, 0, kWidth}};
    runtime::MenuNumbers numbers{kItems};
    runtime::MenuLetters letters{};
    // Zeroed, so the letters of an item, which the writer below leaves out, stay zero bytes.
    std::array<std::uint8_t, kItems * kItemLength> items{};
};

#pragma pack(pop)

/// designs.pan with ORDERS, whose menu "$menu001" is one of 601 items, "Item 1" to "Item 601".
void WriteOrdersWithOversizedMenu() {
    ShippedRuntime writer("kv3local");
    ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
    // On the heap, since the block carries all 601 items in itself.
    auto menu = std::make_unique<OversizedMenu>();
    menu->letters.name = Name("$menu001");
    for (std::int16_t id = 1; id <= OversizedMenu::kItems; ++id) {
        std::uint8_t* at = menu->items.data() + (id - 1) * OversizedMenu::kItemLength;
        const runtime::MenuItemNumbers numbers{id, 0, 0};
        // Copied as bytes, because an item may begin at an address that is not aligned for its
        // numbers.
        std::memcpy(at, &numbers, sizeof numbers);
        std::string text = "Item " + std::to_string(id);
        // Blanks fill the text to its fixed width: "Item 601" has 8 characters and the rest is
        // padding. Without them the end of the text would stay zero bytes.
        text.resize(OversizedMenu::kWidth, ' ');
        std::ranges::copy(text, at + MenuBlock::kItemNumbers + MenuBlock::kItemLetters);
    }
    WindowBlock window;
    window.state = {.width = 80, .height = 25};
    window.definition.name = Name("WRITER");
    ASSERT_EQ(writer.call(FunctionCode::OpenWindow, &window), 0);
    ASSERT_EQ(writer.call(FunctionCode::SetMenuDef, menu.get()), 0);
    // No block is passed here: what is written is the menu set by the call before, so the two must
    // stay in this order. The panel below follows the same pattern.
    ASSERT_EQ(writer.call(FunctionCode::WriteMenu), 0);
    PanelHeaderBlock header{.geometry{.width = 40, .height = 10, .cellWidth = 8, .cellHeight = 16},
                            .properties{.name = Name("ORDERS")}};
    // The panel is tied to its menu by this name alone, so both must hold the same one.
    header.properties.menuName = menu->letters.name;
    ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &header), 0);
    ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
    writer.call(FunctionCode::CloseFile);
}

/// The menu that the stored PANEL of designs.pan names.
Name StoredMenuOf(const Name& panel) {
    return StoredHeader("designs.pan", panel).properties.menuName;
}

/// The toolbar that the stored PANEL of designs.pan names.
Name StoredToolbarOf(const Name& panel) {
    return StoredHeader("designs.pan", panel).properties.toolbar;
}

using MenuSaves = EditorSession;

// The order matters: the save under a new name fails first, then a plain save succeeds. Had the
// failed one left its new names in the panel being edited, the plain save would store ORDERS with
// "$menu005" and "$tbar004", which are no longer in the file.
TEST_F(MenuSaves, AFailedSaveAsLeavesThePanelNamingItsOwnMenuAndToolbarForTheNextSave) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/designs/numbered_saves.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        {
            // The menu and the toolbar are written under new numbers; the panel, which holds its
            // description, cannot be, and the file loses them again.
            refusedText = "of the day";
            // The patch lasts to the end of this block, so the plain save after it writes to the
            // file unhindered.
            const support::ImportPatch fullDisk(library.module(), "WriteFile", RefuseWritesHolding);
            user.press({VK_MENU, 'F'});
            user.type("a");
            support::AwaitWindowTitled("Panel name");
            user.type("copy\r");
            EXPECT_EQ(user.answerMessageBox("Save panel", IDOK), "The panel could not be saved");
            refusedText = {};
        }
        // A plain save keeps the names that the panel had.
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(StoredMenuOf(Name("ORDERS")), Name("$menu004"));
    EXPECT_EQ(StoredToolbarOf(Name("ORDERS")), Name("$tbar003"));
    // The numbers that follow the panel's own, 004 to 005 and 003 to 004, and the panel that could
    // not be written.
    for (const char* member : {"$menu005", "$tbar004", "COPY"})
        EXPECT_EQ(stored.members.count(member), 0u) << member;
    for (const char* member : {"$menu004", "$tbar003"}) EXPECT_EQ(stored.members.count(member), 1u) << member;
}

// Both ways of saving are tried on a fresh file, and each must leave the stored menu byte for byte
// as it was. The last part opens the file once more and asks for the menu itself, which is
// answered with a message.
TEST_F(MenuSaves, AMenuTooLargeForTheEditorIsNeitherEditedNorWrittenBackCut) {
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "save as" : "save");
        ShipEditorPanels();
        ASSERT_NO_FATAL_FAILURE(WriteOrdersWithOversizedMenu());
        // Taken before the editor runs, to compare with afterwards. A missing member makes at()
        // throw, which fails the test here.
        const std::string before = support::ReadStoredFile("designs.pan").members.at("$menu001");
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
        run(call, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            const HWND surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            // The added 4 and 8 pixels keep the click off the corner where cells meet.
            user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 2 * kCellHeight + 8));
            ChooseMenu(user, 'I', 'e');
            if (saveAs) {
                user.press({VK_MENU, 'F'});
                user.type("a");
                support::AwaitWindowTitled("Panel name");
                // Typed in small letters, yet looked up as COPY in the file below.
                user.type("copy\r");
            } else {
                user.press({VK_CONTROL, 'S'});
            }
            user.waitUntilIdle();
            user.clickCloseBox(main);
        });

        const support::StoredFile stored = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(stored.flaws, "");
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not the bytes
        // of both menus.
        EXPECT_TRUE(stored.members.at("$menu001") == before) << "the menu as it was, all 601 items";
        EXPECT_EQ(stored.members.count("$menu002"), 0u) << "and no copy of a part of it";
        // After a save as, the new panel shares the menu with ORDERS, as no second one was made
        // for it.
        EXPECT_EQ(StoredMenuOf(Name(saveAs ? "COPY" : "ORDERS")), Name("$menu001"));
    }

    // This uses the file that the save as pass left, where ORDERS still names the large menu.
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

}  // namespace
}  // namespace editor
