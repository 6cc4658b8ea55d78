#include <gtest/gtest.h>

#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/menu.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/screen_photo.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kSource[] = R"(
panel MAIN size=40x8 window=main title=Orders menu=BAR keys=Enter
  entry 2,2 length=5
end
menu BAR
  submenu 1 "~File"
    item 10 "~Save  F2" key=F2
    item 12 "Print.. F3" key=F3
    separator
    item 11 "E~xit" cancel
  end
  separator
  item 20 "Help & more"
  submenu 3 "~View" greyed
    item 30 "~Zoom" checked
  end
end)";

std::string StateOf(HMENU menu, int position) {
    const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
    std::string marks;
    if ((state & MF_GRAYED) != 0) marks += 'g';
    if ((state & MF_CHECKED) != 0) marks += 'c';
    return marks.empty() ? "" : '[' + marks + ']';
}

/// Each entry's text as the system holds it, a submenu's entries in braces.
std::string Outline(HMENU menu) {
    std::string outline;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        if (!outline.empty()) outline += ',';
        char text[80]{};
        ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        const HMENU submenu = ::GetSubMenu(menu, position);
        const bool isSeparator = (::GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) != 0;
        outline += isSeparator && submenu == nullptr ? "-" : text + StateOf(menu, position);
        if (submenu != nullptr) outline += '{' + Outline(submenu) + '}';
    }
    return outline;
}

common::ByteBuffer ItemBlock(std::int16_t id, std::int16_t parentId, const std::string& caption) {
    const MenuItemNumbers numbers{id, parentId, 0};
    const MenuItemLetters letters{};
    return MakeDefinitionBlock(common::BytesOf(numbers), common::BytesOf(letters), {"", caption});
}

TEST(MenuBar, ShowsTheMenuAndAnswersTheChosenItem) {
    ShownPanel form(kSource);
    form.display();
    const HMENU bar = ::GetMenu(form.frame());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Outline(bar), "&File{&Save \tF2,Print..\tF3,-,E&xit},Help && more,&View[g]{&Zoom[c]}");

    const KeyCode key = form.converse([&] {
        form.user.press({VK_MENU, 'F'});
        support::PhotographScreen("file_menu.png");
        form.user.type("s");
    });
    EXPECT_EQ(key, event::kMenuSelected);
    EXPECT_EQ(form.record.eventValue, 10);
}

TEST(MenuBar, FollowsTheChangesOfItsItems) {
    ShownPanel form(kSource);
    form.display();
    const auto call = [&](FunctionCode code, common::ByteBuffer block) {
        return form.library.call(code, block.data());
    };
    EXPECT_EQ(call(FunctionCode::UpdateMenuItem, ItemBlock(10, 1, "Save ~all")), 0);
    EXPECT_EQ(call(FunctionCode::UpdateMenuItem, ItemBlock(31, 0, "~Fit")), 0);
    EXPECT_EQ(Outline(::GetMenu(form.frame())),
              "&File{Save &all,Print..\tF3,-,E&xit},Help && more,&View[g]{&Zoom[c]},&Fit");
    EXPECT_EQ(call(FunctionCode::DeleteMenuItem, ItemBlock(1, 0, "")), 0);
    EXPECT_EQ(Outline(::GetMenu(form.frame())), "Help && more,&View[g]{&Zoom[c]},&Fit");
    // An item whose submenu is not there goes into the bar.
    EXPECT_EQ(call(FunctionCode::UpdateMenuItem, ItemBlock(40, 77, "Lost")), 0);
    EXPECT_EQ(Outline(::GetMenu(form.frame())), "Help && more,&View[g]{&Zoom[c]},&Fit,Lost");

    // The changed menu still answers.
    const KeyCode key = form.converse([&] { form.user.press({VK_MENU, 'F'}); });
    EXPECT_EQ(key, event::kMenuSelected);
    EXPECT_EQ(form.record.eventValue, 31);
}

TEST(MenuBar, DeletingASeparatorTakesOnlyTheOneTheRecordLost) {
    ShownPanel form(R"(
panel MAIN size=40x8 window=main title=Orders menu=BAR keys=Enter
  entry 2,2 length=5
end
menu BAR
  submenu 1 "~File"
    item 10 "~Open"
    separator
    item 11 "~Save"
    separator
    item 12 "E~xit"
  end
end)");
    form.display();
    ASSERT_EQ(Outline(::GetMenu(form.frame())), "&File{&Open,-,&Save,-,E&xit}");
    common::ByteBuffer separator = ItemBlock(0, 1, "");
    EXPECT_EQ(form.library.call(FunctionCode::DeleteMenuItem, separator.data()), 0);
    EXPECT_EQ(Outline(::GetMenu(form.frame())), "&File{&Open,&Save,-,E&xit}");
}

}  // namespace
}  // namespace runtime
