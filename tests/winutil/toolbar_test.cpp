#include "winutil/bars/toolbar.h"

#include <future>

#include "tests/support/wait.h"
#include "tests/winutil/support/sample_tree.h"
#include "winutil/bars/mouse_hook.h"
#include "winutil/bars/status_bar.h"
#include "winutil/bars/tooltip.h"
#include "winutil/bars/tooltip_text.h"

namespace winutil {
namespace {

using support::MouseButton;

constexpr int kPush = 101, kToggle = 102, kFilePush = 103, kFileToggle = 104;
constexpr COLORREF kUp = RGB(0, 0, 255), kPressed = RGB(255, 0, 0), kDisabled = RGB(128, 128, 128),
                   kChecked = RGB(0, 255, 0);
constexpr COLORREF kTipYellow = RGB(255, 255, 128), kPaneGrey = RGB(192, 192, 192);
constexpr char kIniFile[] = ".\\tips.ini";

HWND Tooltip() {
    return ::FindWindowA("TTipClass", nullptr);
}

/// The procedure of the window's class, to compare with the library's export of it.
WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(::GetClassLongPtrA(window, GCLP_WNDPROC));
}

/// The width of the tooltip that shows `text`.
int TooltipWidthFor(const char* text) {
    const HWND sample = ZL(CreateToolTip)(Instance(), text);
    RECT rect{};
    ::GetClientRect(sample, &rect);
    ::DestroyWindow(sample);
    return rect.right;
}

class WinUtilToolBar : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string name : {"up.bmp", "pressed.bmp", "disabled.bmp", "checked.bmp"}) {
            PutFile(name, FileContents(support::SourcePath("tests/winutil/resources/" + name)));
        }
        ASSERT_TRUE(ZL(RegisterToolBar)(Instance()) && ZL(RegisterStatusBar)(Instance()));
        toolBar = ZL(LoadToolBar)(app.get(), Instance(), "MAIN");
        statusBar = ZL(LoadStatusBar)(app.get(), Instance());
        ZL(SetStatusBarSize)(statusBar);
        window = ::FindWindowExA(app.get(), nullptr, "TBWindow", nullptr);
        app.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_COMMAND)
                commands += std::to_string(wParam) + ':' + std::to_string(lParam) + ' ';
        };
        ASSERT_TRUE(shows(kPush, kUp));
    }

    HWND button(int command) const { return ::GetDlgItem(window, command); }

    bool shows(int command, COLORREF spot) const {
        return PumpUntil([&] { return Picture::ofClient(button(command)).at(11, 10) == spot; });
    }

    /// Each visit is to another spot, so that two clicks never make a double click.
    void enter(int command) {
        support::MoveMouse(support::ScreenPoint(button(command), 3 + visits++ % 3 * 7, 10));
        ASSERT_TRUE(PumpUntil([&] { return ZL(GetStatusBarLastUser)() == button(command); }));
    }

    void leave() const {
        support::MoveMouse(support::CenterOf(app.get()));
        ASSERT_TRUE(PumpUntil([] { return ZL(GetStatusBarLastUser)() == nullptr; }));
    }

    void press(int command, MouseButton which = MouseButton::Left) {
        enter(command);
        support::PressMouse(which);
        ASSERT_TRUE(shows(command, kPressed));
    }

    /// Answers the commands posted since the last time.
    std::string release(MouseButton which = MouseButton::Left) {
        support::ReleaseMouse(which);
        support::PumpMessages();
        return std::exchange(commands, "");
    }

    int hoverWidth(int command) {
        leave();
        EXPECT_EQ(Tooltip(), nullptr);
        enter(command);
        EXPECT_TRUE(
            PumpUntil([] { return Tooltip() && Picture::ofClient(Tooltip()).at(1, 1) == kTipYellow; }));
        RECT rect{};
        ::GetClientRect(Tooltip(), &rect);
        return rect.right;
    }

    /// Right-clicks the toggle, lets `act` work the dialog until it is gone, and answers its first text.
    std::string editTooltip(const std::function<void(HWND)>& act) {
        press(kToggle, MouseButton::Right);
        auto user = std::async(std::launch::async, [&] {
            HWND dialog = nullptr;
            EXPECT_TRUE(support::WaitUntil(
                [&] { return ::IsWindowVisible(dialog = ::FindWindowA(nullptr, "Tooltip")); }));
            TextItem text{};
            ::GetDlgItemTextA(dialog, 100, text.data(), text.size());
            EXPECT_EQ(reinterpret_cast<DLGPROC>(::GetWindowLongPtrA(dialog, DWLP_DLGPROC)),
                      ZL(TBParamsDlgProc));
            act(dialog);
            return std::string(text.data());
        });
        support::ReleaseMouse(MouseButton::Right);
        EXPECT_TRUE(
            PumpUntil([&] { return user.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return user.get();
    }

    std::string commands;
    AppWindow app;
    ToolBar* toolBar = nullptr;
    StatusBar* statusBar = nullptr;
    HWND window = nullptr;
    int visits = 0;
};

TEST_F(WinUtilToolBar, IsLaidOutFromItsResource) {
    EXPECT_EQ(ZL(GetToolBarHeight)(toolBar), 27);
    EXPECT_EQ(PlaceOf(button(kPush)), "2,2 22x20");
    EXPECT_EQ(PlaceOf(button(kToggle)), "32,2 22x20");
    EXPECT_EQ(::GetWindow(button(kFileToggle), GW_HWNDNEXT), nullptr);
    EXPECT_EQ(ProcedureOf(window), ZL(ToolBWinProc));
    EXPECT_EQ(ProcedureOf(button(kPush)), ZL(BMPButtonProc));
    EXPECT_FALSE(ZL(SetToolBarState)(toolBar, 0, ButtonState{3})) << "a separator is no button";

    app.resize(500, 200);
    ZL(SetToolBarSize)(toolBar);
    EXPECT_EQ(PlaceOf(window), "0,0 500x27");
    ZL(HideToolBar)(toolBar);
    EXPECT_FALSE(ZL(IsToolBarVisible)(toolBar));
    ZL(ShowToolBar)(toolBar);
    EXPECT_TRUE(ZL(IsToolBarVisible)(toolBar));

    EXPECT_EQ(ZL(LoadToolBar)(app.get(), Instance(), "MISSING"), nullptr);
    EXPECT_EQ(MessageFrom("ToolBar Module Error",
                          [] {
                              ZL(PaintToolBar)
                              (nullptr);
                          }),
              "Invalid ToolBar Handle");
    EXPECT_EQ(MessageFrom("Tool bar error", [&] { toolBar = ZL(LoadToolBar)(app.get(), Instance(), "CUT"); }),
              "Loop error detected in LoadToolBar");
    EXPECT_TRUE(ZL(SetToolBarState)(toolBar, kPush, ButtonState{1}));
    EXPECT_FALSE(ZL(SetToolBarState)(toolBar, kToggle, ButtonState{1}));
}

TEST_F(WinUtilToolBar, APushButtonFiresOnlyWhenReleasedInside) {
    for (const int command : {kPush, kFilePush}) {
        press(command);
        leave();
        EXPECT_TRUE(shows(command, kUp));
        enter(command);
        EXPECT_TRUE(shows(command, kPressed));
        EXPECT_EQ(release(), std::to_string(command) + ":0 ");
        EXPECT_TRUE(shows(command, kUp));

        press(command);
        leave();
        EXPECT_EQ(release(), "");
        enter(command);
        EXPECT_TRUE(shows(command, kUp));
    }

    // A release that the toolbar never hears of, as over another program's window.
    press(kPush, MouseButton::Right);
    leave();
    EXPECT_EQ(release(MouseButton::Right), "");
    enter(kPush);
    ::UpdateWindow(button(kPush));
    EXPECT_TRUE(shows(kPush, kUp));
    press(kPush);
    EXPECT_EQ(release(), "101:0 ");
}

TEST_F(WinUtilToolBar, AToggleChangesOnlyWhenReleasedInside) {
    for (const int command : {kToggle, kFileToggle}) {
        press(command);
        ::RedrawWindow(button(command), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(release(), std::to_string(command) + ":1 ");
        EXPECT_TRUE(shows(command, kChecked));

        press(command);
        leave();
        EXPECT_EQ(release(), "");
        EXPECT_TRUE(shows(command, kChecked));

        press(command);
        EXPECT_EQ(release(), std::to_string(command) + ":0 ");
        EXPECT_TRUE(shows(command, kUp));
    }
}

TEST_F(WinUtilToolBar, AQuickClickCountsUnlessTheButtonIsDisabled) {
    ZL(SetToolBarState)(toolBar, kPush, ButtonState{3});
    ZL(SetToolBarState)(toolBar, kToggle, ButtonState{3});
    ZL(SetToolBarState)(toolBar, kToggle, ButtonState{1});
    support::Click(support::CenterOf(button(kPush)));
    support::Click(support::CenterOf(button(kToggle)));
    EXPECT_TRUE(shows(kPush, kDisabled) && shows(kToggle, kChecked));
    EXPECT_EQ(commands, "102:1 ");
}

TEST_F(WinUtilToolBar, HoveringShowsStatusTextAndTooltip) {
    const char* const fromIni = "Open a file of the current project";
    const int builtInWidth = TooltipWidthFor("Open"), iniWidth = TooltipWidthFor(fromIni);
    EXPECT_TRUE(ZL(SetToolTipText)(toolBar, kPush, "nowhere"));
    EXPECT_EQ(::GetProfileStringA("MAIN", "ToolTip(101)", "", TextItem{}.data(), 99), 0u);
    EXPECT_EQ(hoverWidth(kPush), builtInWidth);

    const HWND pane = ::GetDlgItem(::GetDlgItem(app.get(), 2000), 2001);
    const auto greyPixels = [&] { return Picture::ofClient(pane).count(kPaneGrey); };
    leave();
    const int blank = greyPixels();
    EXPECT_TRUE(PumpUntil([&] {
        leave();  // The text is not kept, so a late repaint may wipe it.
        enter(kToggle);
        return greyPixels() < blank;
    }));
    leave();
    EXPECT_EQ(greyPixels(), blank);

    PutFile(kIniFile, std::string("[MAIN]\r\nToolTip(101)=") + fromIni + "\r\n");
    ZL(SetToolBarINI)(toolBar, kIniFile);
    EXPECT_EQ(hoverWidth(kPush), iniWidth);
    press(kPush);
    EXPECT_EQ(Tooltip(), nullptr);
    release();

    ZL(SuppressToolTips)(toolBar, TRUE);
    enter(kToggle);
    ::SendMessageA(button(kToggle), WM_TIMER, kToggle, 0);
    EXPECT_EQ(Tooltip(), nullptr);
}

TEST_F(WinUtilToolBar, ARightClickEditsTheTooltip) {
    const auto command = [](HWND dialog, int id) { ::SendMessageA(dialog, WM_COMMAND, id, 0); };
    const auto enterText = [&](HWND dialog, const char* text, int id) {
        ::SetDlgItemTextA(dialog, 100, text);
        command(dialog, id);
    };
    ZL(SetToolBarINI)(toolBar, kIniFile);
    EXPECT_EQ(editTooltip([&](HWND dialog) {
                  enterText(dialog, "", IDOK);
                  enterText(dialog, "Heavy", IDOK);
              }),
              "Bold");
    EXPECT_EQ(editTooltip([&](HWND dialog) { enterText(dialog, "Light", IDCANCEL); }), "Heavy");
    EXPECT_EQ(editTooltip([&](HWND dialog) { command(dialog, 8); }), "Heavy");

    EXPECT_TRUE(ZL(SetToolTipText)(toolBar, kPush, "Load"));
    EXPECT_FALSE(ZL(SetToolTipText)(toolBar, 999, "None"));
    EXPECT_EQ(FileContents(kIniFile), "[MAIN]\r\nToolTip(102)=Bold\r\nToolTip(101)=Load\r\n");
    EXPECT_TRUE(shows(kToggle, kUp));
    EXPECT_EQ(commands, "");
}

TEST_F(WinUtilToolBar, ATooltipStaysOnTheScreen) {
    const POINT corner{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2};
    RECT rect{};
    support::MoveMouse({50, 60});
    ASSERT_TRUE(ZL(RegisterToolTip)(ShippedModule()));
    const HWND below = ZL(CreateToolTip)(ShippedModule(), "Below");
    EXPECT_EQ(ProcedureOf(below), ZL(ToolTipProc));
    ::GetWindowRect(below, &rect);
    EXPECT_EQ(std::pair(rect.left, rect.top), std::pair(50L, 78L));
    EXPECT_EQ(MessageFrom("ToolTip Module Error",
                          [] {
                              ZL(RegisterToolTip)
                              (ShippedModule());
                          }),
              "Unable to register ToolTip class");

    support::MoveMouse(corner);
    ::GetWindowRect(ZL(CreateToolTip)(Instance(), "Above and to the left"), &rect);
    EXPECT_EQ(rect.bottom, corner.y);
    EXPECT_NEAR(rect.right, corner.x - 2, 4);
}

TEST_F(WinUtilToolBar, GoesInEitherOrderAndGivesItsHookSlotBack) {
    hoverWidth(kPush);
    ZL(UnLoadToolBar)(toolBar);
    EXPECT_EQ(Tooltip(), nullptr);
    support::Click(support::CenterOf(button(kPush)));
    support::PumpMessages();
    EXPECT_EQ(commands, "");
    ::DestroyWindow(window);

    int moves = 0, releases = 0;
    app.onMessage = [&](UINT message, WPARAM, LPARAM point) {
        moves += message == 1124 && point == MAKELPARAM(300, 200);
        releases += message == 1126 && point == MAKELPARAM(7, 8);
    };
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(ZL(SetMouseHook)(app.get())) << i;
    EXPECT_FALSE(ZL(SetMouseHook)(app.get()));
    support::MoveMouse({300, 200});
    EXPECT_TRUE(PumpUntil([&] { return moves >= 256; }));
    MOUSEHOOKSTRUCT release{.pt = {7, 8}};
    EXPECT_EQ(ZL(MHMouseProc)(HC_ACTION, WM_LBUTTONUP, reinterpret_cast<LPARAM>(&release)), 0);
    EXPECT_EQ(releases, 256);
    EXPECT_TRUE(ZL(UnsetMouseHook)(::GetDesktopWindow()));
    ZL(UnsetMouseHook)(app.get());

    toolBar = ZL(LoadToolBar)(app.get(), Instance(), "MAIN");
    window = ::FindWindowExA(app.get(), nullptr, "TBWindow", nullptr);
    enter(kToggle);
    hoverWidth(kToggle);
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Tooltip(), nullptr);
    EXPECT_TRUE(ZL(SetToolBarState)(toolBar, kPush, ButtonState{3}));
    ZL(UnLoadToolBar)(toolBar);
}

// Leaves "window.bmp" to look at.
TEST_F(WinUtilToolBar, ShowsOnTheScreenWithStatusBarAndTreeList) {
    const SampleTree tree(app, {0, 27, 402, 200 - ZL(GetStatusBarHeight)(statusBar)},
                          {{"Project"},
                           {"Panels", 1, 0b100, 0, 1},
                           {"Orders", 2, 0b1001, 1, 0},
                           {"Customers", 2, 0b1, 1, 0},
                           {"Programs", 1, 0, 0, 1},
                           {"Billing", 2, 0, 1, 2}});
    ::SendMessageA(tree.list, LB_SETCURSEL, 3, 0);
    for (const int width : {60, 40}) ZL(CreateStatusPane)(statusBar, "StatusBarMsgClass", width);
    ZL(SetToolBarState)(toolBar, kToggle, ButtonState{4});
    ZL(SetToolBarState)(toolBar, kFilePush, ButtonState{3});
    ASSERT_TRUE(shows(kToggle, kChecked));
    hoverWidth(kFileToggle);

    RECT area{};
    ::GetWindowRect(app.get(), &area);
    EXPECT_TRUE(PumpUntil([&] {
        const Picture screen = Picture::ofScreen(area);
        screen.save("window.bmp");
        return screen.count(kTipYellow) > 0 && screen.at(44, 13) == kChecked &&
               screen.at(10, 35) == RGB(255, 0, 0);
    }));
}

}  // namespace
}  // namespace winutil
