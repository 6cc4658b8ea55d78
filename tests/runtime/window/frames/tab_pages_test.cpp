#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/import_patch.h"
#include "tests/support/input.h"
#include "tests/support/picture.h"
// It needs the types of windows.h.
#include <commctrl.h>

namespace runtime {
namespace {

using namespace support;

constexpr char kPages[] = R"(
panel MAIN size=40x12 row=30 column=50 window=dialog title=Main keys=Enter
end
panel ONE size=30x6 window=tab title="First page" keys=Enter
  text 1,1 "On the first page"
end
panel TWO size=30x6 window=tab title="Second" keys=Enter
  edit 1,1 length=5
end)";

HWND OpenPage(const ShownPanel& form, const char* name) {
    WindowBlock block{.state{.parentId = form.windowRecord("MAIN").state.id},
                      .definition{.name = Name(name), .panelName = Name(name)}};
    return form.library.call(FunctionCode::OpenWindow, &block) == 0 ? form.window(name) : nullptr;
}

std::string TabText(HWND tabs, int index) {
    char text[64]{};
    TCITEMA item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = sizeof text};
    ::SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

POINT TabCenter(HWND tabs, int index) {
    RECT area{};
    ::SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&area));
    return ScreenPoint(tabs, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

TEST(TabPages, EachPageAddsATabAndChoosingAnotherSwitchesToIt) {
    ShownPanel form(kPages);
    form.display();
    const HWND first = OpenPage(form, "ONE");
    const HWND second = OpenPage(form, "TWO");
    ASSERT_TRUE(first && second);
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(::GetParent(first), form.frame());
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(TabText(tabs, 0), "First page");
    EXPECT_EQ(TabText(tabs, 1), "Second");
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(::IsWindowVisible(first));
    EXPECT_TRUE(::IsWindowVisible(second));
    EXPECT_TRUE(::GetWindowLongA(tabs, GWL_STYLE) & TCS_FOCUSNEVER);

    form.library.callWithName(FunctionCode::SelectWindow, "TWO");
    form.control.panelName = Name("TWO");
    form.control.switchReporting = SwitchReporting::On;
    form.display();
    const KeyCode key = form.converse([&] {
        form.user.type("ab");
        SaveScreenshot(form.frame(), "tabs.bmp");
        form.user.click(TabCenter(tabs, 0));
    });
    EXPECT_EQ(key, event::kWindowSwitched);

    form.library.callWithName(FunctionCode::SelectWindow, "ONE");
    EXPECT_EQ(form.library.call(FunctionCode::CloseWindow), 0);
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(TabText(tabs, 0), "Second");
}

HWND WINAPI RefuseTabControl(DWORD extended, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                             int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                             LPVOID data) {
    const bool isTabControl = HIWORD(className) != 0 && std::string_view(className) == WC_TABCONTROLA;
    return isTabControl ? nullptr
                        : ::CreateWindowExA(extended, className, title, style, x, y, width, height, parent,
                                            menu, instance, data);
}

TEST(TabPages, APageWhoseTabControlCouldNotBeMadeLetsTheNextMakeIt) {
    ShownPanel form(kPages);
    form.display();
    {
        const ImportPatch refused(form.library.module(), "CreateWindowExA", RefuseTabControl);
        EXPECT_EQ(OpenPage(form, "ONE"), nullptr);
    }
    ASSERT_NE(OpenPage(form, "TWO"), nullptr);
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabText(tabs, 0), "Second");
}

TEST(TabPages, TheTabControlTakesFontZeroNotTheFontDrawnLast) {
    ShownPanel form(R"(
font 1 "Arial" cell=16x40 bold
panel MAIN size=40x12 row=30 column=50 window=dialog title=Main keys=Enter
  text 1,1 "Large" font=1
end
panel ONE size=30x6 window=tab title="First page" keys=Enter
end)");
    form.display();
    ASSERT_NE(OpenPage(form, "ONE"), nullptr);
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    LOGFONTA font{};
    ASSERT_TRUE(
        ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(tabs, WM_GETFONT, 0, 0)), sizeof font, &font));
    EXPECT_LT(std::abs(font.lfHeight), 30);
}

TEST(TabPages, TheParentShowsNoCursorOverTheTabsWhileAPageIsConversed) {
    ShownPanel form(kPages);
    form.display();
    ASSERT_TRUE(OpenPage(form, "ONE") && OpenPage(form, "TWO"));
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    // Where the parent's cursor would stand: the bottom of its first cell, under the first tab.
    const POINT corner = ScreenPoint(form.frame(), 0, 0);
    const RECT strip{corner.x, corner.y + 8, corner.x + 12, corner.y + 20};
    form.library.callWithName(FunctionCode::SelectWindow, "TWO");
    form.control.panelName = Name("TWO");
    form.control.switchReporting = SwitchReporting::On;
    form.display();
    const Picture before = Picture::ofScreen(strip);
    form.converse([&] {
        form.user.type("ab");
        EXPECT_TRUE(Picture::ofScreen(strip) == before);
        form.user.click(TabCenter(tabs, 0));
    });
}

TEST(TabPages, ClosingAPageThatLostItsTabLeavesTheOtherTabs) {
    ShownPanel form(kPages);
    form.display();
    ASSERT_TRUE(OpenPage(form, "ONE") && OpenPage(form, "TWO"));
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_TRUE(::SendMessageA(tabs, TCM_DELETEITEM, 0, 0));

    form.library.callWithName(FunctionCode::SelectWindow, "ONE");
    EXPECT_EQ(form.library.call(FunctionCode::CloseWindow), 0);
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(TabText(tabs, 0), "Second");
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

using namespace support;

TEST(TabPages, WithTheOptionTheTabKeyStopsOnTheTabControlWhichKeepsTheArrowKeys) {
    ShownPanel form(kPages, "PLDTAB=1");
    form.display();
    ASSERT_TRUE(OpenPage(form, "ONE") && OpenPage(form, "TWO"));
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    EXPECT_FALSE(::GetWindowLongA(tabs, GWL_STYLE) & TCS_FOCUSNEVER);

    form.library.callWithName(FunctionCode::SelectWindow, "TWO");
    form.control.panelName = Name("TWO");
    form.control.switchReporting = SwitchReporting::On;
    form.display();
    const HWND edit = ::GetDlgItem(form.window("TWO"), 1001);
    const KeyCode key = form.converse([&] {
        form.user.type("ab\t");
        EXPECT_EQ(form.user.focus(), tabs) << "past the last field";
        form.user.type("\t");
        EXPECT_EQ(form.user.focus(), edit) << "and on to the first";
        form.user.type("\t");
        EXPECT_EQ(form.user.focus(), tabs);
        form.user.press({VK_LEFT});
    });
    EXPECT_EQ(key, event::kWindowSwitched);
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

using namespace support;

TEST(TabPages, AnyDigitOfTheOptionGivesItsBits) {
    ShownPanel form(kPages, "PLDTAB=7");
    form.display();
    ASSERT_TRUE(OpenPage(form, "ONE"));
    const HWND tabs = ::FindWindowExA(form.frame(), nullptr, WC_TABCONTROLA, nullptr);
    const LONG style = ::GetWindowLongA(tabs, GWL_STYLE);
    EXPECT_FALSE(style & TCS_FOCUSNEVER);
    EXPECT_TRUE(style & TCS_MULTILINE);
}

}  // namespace
}  // namespace runtime
