#include "runtime/core/store/menus.h"

#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using common::BytesOf;
using support::LinkedRuntime;

constexpr char kSource[] = R"(
menu MAIN
  submenu 1 "File"
    item 2 "Open" key=F2
    submenu 3 "Recent"
      item 4 "One" key=F3 greyed
    end
  end
  submenu 5 "Edit"
    item 6 "Undo" key=F3 cancel
  end
end
menu SMALL
  item 9 "Quit"
end
panel PANEL size=10x10
end
)";

int Load(const char* name) {
    return LinkedRuntime().callWithName(FunctionCode::LoadWindowMenu, name);
}

void LoadMainMenu() {
    support::CompilePanels(LinkedRuntime(), kSource);
    support::Require(Load("MAIN") == 0, "load the menu");
}

common::ByteBuffer Item(std::int16_t id, std::int16_t parentId = 0, const std::string& caption = "") {
    const MenuItemNumbers numbers{id, parentId};
    const MenuItemLetters letters{};
    return MakeDefinitionBlock(BytesOf(numbers), BytesOf(letters), {"", caption});
}

int Call(FunctionCode code, common::ByteBuffer block) {
    return LinkedRuntime().call(code, block.data());
}

/// A block for `get-menu-def` that leaves the lengths of the items to the runtime.
common::ByteBuffer WholeMenuBlock(std::size_t room) {
    const MenuNumbers numbers{};
    const MenuLetters letters{};
    return MakeDefinitionBlock(BytesOf(numbers), BytesOf(letters), std::vector<std::string>(5),
                               std::string(room, '#'));
}

/// Each item as parent>id:caption, as a program reads them.
std::string Outline() {
    common::ByteBuffer block = WholeMenuBlock(1000);
    if (LinkedRuntime().call(FunctionCode::GetMenuDef, block.data()) != 0) return "(none)";
    const Record menu(block);
    std::string outline;
    for (const MenuItem& item :
         ItemsOf(menu, common::Load<MenuNumbers>(menu.part(Part::Numbers)).itemCount)) {
        outline += std::to_string(item.numbers().parentId) + '>' + std::to_string(item.numbers().id) + ':';
        outline.append(common::Trimmed(common::AsText(item.caption()))) += ' ';
    }
    return outline;
}

TEST(Menus, ItemsAreChangedWhereTheyBelongAndSaved) {
    LoadMainMenu();
    EXPECT_EQ(Call(FunctionCode::UpdateMenuItem, Item(2, 1, "Go")), 0);
    EXPECT_EQ(Call(FunctionCode::UpdateMenuItem, Item(20, 1, "Last")), 0);
    EXPECT_EQ(Call(FunctionCode::UpdateMenuItem, Item(21, 0, "Help")), 0);
    EXPECT_EQ(Call(FunctionCode::InsertItemInMenu, Item(22, 6, "Redo")), 0);
    EXPECT_EQ(Outline(),
              "0>1:File 1>2:Go 1>3:Recent 3>4:One 1>20:Last 0>5:Edit 5>22:Redo 5>6:Undo 0>21:Help ");

    EXPECT_EQ(Call(FunctionCode::InsertItemInMenu, Item(23, 99)), 1);
    EXPECT_EQ(Call(FunctionCode::DeleteMenuItem, Item(99)), 1);
    EXPECT_EQ(Call(FunctionCode::DeleteMenuItem, Item(1)), 0);
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::WriteMenu), 0);
    LinkedRuntime().call(FunctionCode::RemoveMenu);
    EXPECT_EQ(Load("MAIN"), 0);
    EXPECT_EQ(Outline(), "0>5:Edit 5>22:Redo 5>6:Undo 0>21:Help ");
    EXPECT_EQ(support::ReadStoredFile("test.pan").members.at("MAIN").size(), 4 * 38 + 60u);
}

TEST(Menus, LoadingAgainRestoresALongerMenuWithoutHarmToTheNext) {
    LoadMainMenu();
    const std::string whole = Outline();
    Call(FunctionCode::DeleteMenuItem, Item(1));
    Load("SMALL");

    EXPECT_EQ(Load("MAIN"), 0);
    EXPECT_EQ(Outline(), whole);
    EXPECT_EQ(FindMenu(CurrentWindow(), "SMALL").items().at(0).numbers().id, 9);

    EXPECT_EQ(Load("PANEL"), 1);
    EXPECT_EQ(Load("NOWHERE"), 1);
    EXPECT_EQ(Outline(), whole);

    LinkedRuntime().call(FunctionCode::CloseWindow);
    EXPECT_FALSE(NextRecord(ResourceListRecord()));
}

TEST(Menus, WithoutAMenuEveryCodeFails) {
    for (const FunctionCode code :
         {FunctionCode::UpdateMenuItem, FunctionCode::GetMenuItem, FunctionCode::InsertItemInMenu,
          FunctionCode::DeleteMenuItem, FunctionCode::GetMenuDef, FunctionCode::WriteMenu}) {
        EXPECT_EQ(Call(code, Item(1)), 1) << static_cast<int>(code);
    }
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::RemoveMenu), 0);
}

TEST(Menus, KeysChooseOnlyItemsThatAreNotGreyed) {
    LoadMainMenu();
    EXPECT_EQ(FindMenuItemByKey(CurrentWindow(), key::kF1 + 2), 6);
    EXPECT_EQ(FindMenuItemByKey(CurrentWindow(), key::kF1), 0);
    EXPECT_TRUE(IsCancelMenuItem(CurrentWindow(), 6));
    EXPECT_FALSE(IsCancelMenuItem(CurrentWindow(), 2));
}

TEST(Menus, GetsKeepToTheCallersLengthsAndCharacterSet) {
    LinkedRuntime().setOptions("PLDIBM=1");
    LoadMainMenu();
    Call(FunctionCode::UpdateMenuItem, Item(1, 0, "Men\x81 bar"));
    EXPECT_EQ(common::Trimmed(common::AsText(CurrentMenu().items().at(0).caption())), "Men\xFC bar");

    common::ByteBuffer item = Item(1, 0, "####");
    item.push_back('!');
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::GetMenuItem, item.data()), 0);
    EXPECT_TRUE(common::AsText(item).ends_with("Men\x81!"));

    common::ByteBuffer menu = WholeMenuBlock(14);
    common::Store(Record(menu).part(Part::Header), HeaderSize(0),
                  MenuItemShape{.numbers = 2, .texts = 4, .caption = 4});
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::GetMenuDef, menu.data()), 0);
    EXPECT_EQ(common::AsText(Record(menu).part(Part::Variable)),
              std::string_view("\1\0Men\x81\2\0Open##", 14));
}

}  // namespace
}  // namespace runtime
