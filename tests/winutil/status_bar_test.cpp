#include "winutil/bars/status_bar.h"

#include "tests/winutil/support/application.h"

namespace winutil {
namespace {

/// "id:x+width" of each pane.
std::string PanesOf(HWND bar) {
    testing::Message panes;
    for (HWND pane = ::GetWindow(bar, GW_CHILD); pane != nullptr; pane = ::GetWindow(pane, GW_HWNDNEXT)) {
        RECT rect{};
        ::GetWindowRect(pane, &rect);
        panes << ::GetDlgCtrlID(pane) << ':' << rect.left - support::ScreenPoint(bar, 0, 0).x << '+'
              << rect.right - rect.left << ' ';
    }
    return panes.GetString();
}

TEST(WinUtilStatusBar, PanesStayPackedAgainstTheRightEnd) {
    const AppWindow app;
    ASSERT_TRUE(ZL(RegisterStatusBar)(Instance()));
    StatusBar* bar = ZL(LoadStatusBar)(app.get(), Instance());
    const HWND window = ::GetDlgItem(app.get(), 2000);
    EXPECT_EQ(PanesOf(window), "2001:4+392 ");
    const auto procedureOf = [](HWND each) { return ::GetClassLongPtrA(each, GCLP_WNDPROC); };
    EXPECT_EQ(procedureOf(window), reinterpret_cast<LONG_PTR>(ZL(StatusBarWndProc)));
    EXPECT_EQ(procedureOf(::GetDlgItem(window, 2001)), reinterpret_cast<LONG_PTR>(ZL(StatusBarMsgWndProc)));
    TextItem className{};
    ::GetClassNameA(window, className.data(), className.size());
    EXPECT_STREQ(ZL(GetStatusBarClass)(), "StatusBarClass");
    EXPECT_STREQ(className.data(), "StatusBarClass");

    ZL(CreateStatusPane)(bar, "STATIC", 60);
    const HWND middle = ZL(CreateStatusPane)(bar, "STATIC", 40);
    EXPECT_EQ(PanesOf(window), "2001:4+284 2002:292+60 2003:356+40 ");
    ZL(CreateStatusPane)(bar, "STATIC", 20);
    ZL(DeleteStatusPane)(bar, middle);
    EXPECT_EQ(PanesOf(window), "2001:4+304 2002:312+60 2004:376+20 ");
    ZL(CreateStatusPane)(bar, "STATIC", 10);

    app.resize(502, 300);
    ZL(SetStatusBarSize)(bar);
    EXPECT_EQ(PanesOf(window), "2001:4+390 2002:398+60 2004:462+20 2003:486+10 ");
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(ZL(GetStatusBarHeight)(bar), caption);
    EXPECT_EQ(PlaceOf(window), "0," + std::to_string(300 - caption) + " 502x" + std::to_string(caption));

    EXPECT_EQ(MessageFrom("Status Bar Module Error",
                          [&] {
                              ZL(CreateStatusPane)
                              (bar, "NoSuchClass", 9);
                          }),
              "Unable to create Status Bar Pane");
    ZL(HideStatusBar)(bar);
    EXPECT_FALSE(ZL(IsStatusBarVisible)(bar));
    ZL(ShowStatusBar)(bar);
    EXPECT_TRUE(ZL(IsStatusBarVisible)(bar));

    ::SendMessageA(window, 1025, reinterpret_cast<WPARAM>(app.get()), reinterpret_cast<LPARAM>("Ready"));
    EXPECT_EQ(ZL(GetStatusBarLastUser)(), app.get());
    ZL(UnloadStatusBar)(bar);
    EXPECT_TRUE(::IsWindow(window));
}

}  // namespace
}  // namespace winutil
