// The letters of the editor's own menus, as its panel file holds them: within each menu and submenu every
// item that has a letter has its own, so that typing it chooses that item and no other.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "editor/calls/blocks.h"
#include "editor/menus/menu_editor.h"
#include "editor/objecttext/text_items.h"
#include "runtime/core/calls/function_code.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"

namespace editor {
namespace {

using runtime::FunctionCode;

/// The menu's items, read through a hidden window that shows it.
std::unique_ptr<MenuBlock> ShippedMenu(support::ShippedRuntime& reader, const Name& name) {
    WindowBlock window;
    window.state = {.width = 80, .height = 25};
    window.definition.name = Name("READER");
    window.definition.show = runtime::ShowMode::Hidden;
    EXPECT_EQ(reader.call(FunctionCode::OpenWindow, &window), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadWindowMenu, name), 0);
    auto block = std::make_unique<MenuBlock>();
    block->header.items = static_cast<std::uint16_t>(block->items.size());
    block->header.item.numbers = block->header.item.letters = 0;
    EXPECT_EQ(reader.call(FunctionCode::GetMenuDef, block.get()), 0);
    EXPECT_EQ(reader.call(FunctionCode::CloseWindow), 0);
    return block;
}

TEST(ShippedMenus, GiveEachItemOfAMenuALetterOfItsOwn) {
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    for (const char* menu : {"$mainmen", "$fontpop"}) {
        SCOPED_TRACE(menu);
        const std::unique_ptr<MenuBlock> block = ShippedMenu(reader, Name(menu));
        ASSERT_GT(block->numbers.itemCount, 0);
        ASSERT_GT(block->itemLength(), MenuBlock::kItemNumbers + MenuBlock::kItemLetters);
        // By the submenu that holds them (0 for the bar), each letter and the item that has it.
        std::map<std::int16_t, std::map<char, std::string>> letters;
        std::size_t lettered = 0;
        for (std::size_t index = 0; index < static_cast<std::size_t>(block->numbers.itemCount); ++index) {
            const common::ConstBytes item =
                common::ConstBytes(block->items).subspan(index * block->itemLength());
            const auto numbers = common::Load<runtime::MenuItemNumbers>(item);
            const std::string text(common::Trimmed(common::AsText(
                item.subspan(MenuBlock::kItemNumbers + MenuBlock::kItemLetters, block->textWidth()))));
            const std::optional<char> letter = FindMnemonic(text);
            if (!letter) continue;
            ++lettered;
            const auto [taken, isNew] = letters[numbers.parentId].emplace(*letter, text);
            EXPECT_TRUE(isNew) << "\"" << text << "\" has the letter of \"" << taken->second << "\"";
        }
        EXPECT_GE(lettered, 4u) << "the items were read with their texts";
    }
}

}  // namespace
}  // namespace editor
