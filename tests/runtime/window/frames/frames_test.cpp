/*
 * Opens, changes, resizes and closes windows through the library and compares what Windows reports
 * about them with the library's own records. Open takes a WindowBlock to a window handle, and
 * ClientPlace gives the client area as four numbers that most tests compare. Library calls such as
 * CloseWindow act on the current window, so the order of opening and selecting decides which one
 * is meant. A record asked for by name answers with return code 1 once its window is gone.
 */
#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

using support::ShownPanel;
using support::WindowBlock;

// 40 by 12 cells of 8 by 16 pixels make 320 by 192. Positions count in finer steps, 2 pixels to a
// column and 4 to a row, so the client area starts at 100,120.
constexpr char kMainPanel[] =
    "panel MAIN size=40x12 row=30 column=50 window=main title=Main keys=Enter\n end";

// Gives null if the library refuses. The block is passed by value, so a caller can change its own
// and use it again for the next window.
HWND Open(const ShownPanel& form, WindowBlock block) {
    const std::string name(block.definition.name.trimmed());
    return form.library.call(FunctionCode::OpenWindow, &block) == 0 ? form.window(name) : nullptr;
}

DWORD StyleOf(HWND window) {
    return ::GetWindowLongA(window, GWL_STYLE);
}

/// Left, top, width and height of the client area, in that of `other` or on the screen.
std::array<LONG, 4> ClientPlace(HWND window, HWND other = nullptr) {
    RECT client{};
    ::GetClientRect(window, &client);
    POINT corner{};
    ::MapWindowPoints(window, other, &corner, 1);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return {corner.x, corner.y, client.right, client.bottom};
}

// Takes hold 2 pixels inside the bottom right corner, which is on the sizing border, as right and
// bottom of the rectangle are exclusive. Negative distances shrink the window.
void DragCorner(support::User& user, HWND window, int right, int down) {
    const RECT frame = support::ScreenRectOf(window);
    const POINT corner{frame.right - 2, frame.bottom - 2};
    user.drag(corner, {corner.x + right, corner.y + down});
}

// Made without the library, which therefore has no record of it. It has no frame, so its client
// area is the full 333 by 222. The test that makes it also destroys it.
HWND MakeForeignWindow() {
    return ::CreateWindowExA(0, "STATIC", "Foreign", WS_POPUP | WS_VISIBLE, 300, 300, 333, 222, nullptr,
                             nullptr, nullptr, nullptr);
}

TEST(Frames, EachStyleLetterGivesItsFrameAndOwnerAroundTheSameClientArea) {
    // The masks keep the bits that tell the frames apart, so that others, such as WS_VISIBLE, do
    // not disturb the comparison.
    constexpr DWORD kFrameBits = WS_OVERLAPPEDWINDOW | WS_POPUP | WS_HSCROLL | WS_VSCROLL;
    constexpr DWORD kEdgeBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE;
    constexpr DWORD kDialog = WS_CAPTION | WS_SYSMENU;
    // Letter 0 stands for no choice and must give the same as p. Only o and m make windows without
    // an owner.
    const struct {
        char letter;
        DWORD style;
        DWORD edge;
        bool owned;
    } cases[] = {
        {0, WS_POPUP | WS_BORDER, 0, true},        {'p', WS_POPUP | WS_BORDER, 0, true},
        {'d', kDialog, WS_EX_DLGMODALFRAME, true}, {'o', kDialog, WS_EX_DLGMODALFRAME, false},
        {'f', kDialog, WS_EX_TOOLWINDOW, true},    {'n', WS_POPUP, 0, true},
        {'s', WS_POPUP, WS_EX_CLIENTEDGE, true},   {'e', WS_POPUP, WS_EX_DLGMODALFRAME, true},
        {'r', WS_OVERLAPPEDWINDOW, 0, true},       {'m', WS_OVERLAPPEDWINDOW, 0, false},
    };
    const ShownPanel form(kMainPanel);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.letter);
        const HWND window = Open(form, {.state{.width = 30, .height = 10, .row = 25, .column = 60},
                                        .definition{.name = "W", .style = WindowStyle{row.letter}}});
        EXPECT_EQ(StyleOf(window) & kFrameBits, row.style);
        EXPECT_EQ(::GetWindowLongA(window, GWL_EXSTYLE) & kEdgeBits, row.edge);
        EXPECT_EQ(::GetWindow(window, GW_OWNER), row.owned ? form.frame() : nullptr);
        // Column 60 and row 25 give 120,100, and 30 by 10 cells give 240 by 160. The numbers are
        // the same for each style because they place the client area, and the frame goes around
        // it.
        EXPECT_EQ(ClientPlace(window), (std::array<LONG, 4>{120, 100, 240, 160}));
        // For the eye: see WORK_FOLDER in tools/on-desktop.
        ::UpdateWindow(window);
        support::SaveScreenshot(window,
                                std::string("frame-") + (row.letter != 0 ? row.letter : '0') + ".bmp");

        // This closes W, the current window. The next round needs that, as it uses the name again
        // and expects frame() to be the main window, the owner.
        form.library.call(FunctionCode::CloseWindow);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(::GetActiveWindow(), form.frame());
    }
}

TEST(Frames, AWindowThatCannotBeMadeFailsAndLeavesNoRecord) {
    const ShownPanel form(kMainPanel);
    // The parent id 40 belongs to no window here, so opening must fail without leaving a record
    // and without harming the main window.
    WindowBlock orphan{.state{.parentId = 40, .width = 10, .height = 5}, .definition{.name = "ORPHAN"}};
    EXPECT_EQ(form.library.call(FunctionCode::OpenWindow, &orphan), 1);
    EXPECT_EQ(form.windowRecord("ORPHAN").returnCode, 1);
    EXPECT_TRUE(::IsWindow(form.window()));
}

TEST(Frames, ClosingAWindowTakesTheRecordsOfItsChildrenAndOwnedWindowsAlong) {
    const ShownPanel form(kMainPanel);
    const WindowId main = form.windowRecord().state.id;
    ASSERT_TRUE(
        Open(form, {.state{.parentId = main, .width = 9, .height = 3}, .definition{.name = "CHILD"}}));
    ASSERT_TRUE(Open(form, {.state{.width = 9, .height = 3}, .definition{.name = "OWNED"}}));

    // OWNED was opened last and is the current window; without this call it would be closed
    // instead of MAIN.
    form.library.callWithName(FunctionCode::SelectWindow, "MAIN");
    EXPECT_EQ(form.library.call(FunctionCode::CloseWindow), 0);
    for (const char* name : {"MAIN", "CHILD", "OWNED"})
        EXPECT_EQ(form.windowRecord(name).returnCode, 1) << name;
}

TEST(Frames, AChangedRecordMovesRenamesAndHidesTheWindow) {
    ShownPanel form(kMainPanel);
    form.display();
    WindowBlock block = form.windowRecord();
    block.state.row = 40;
    // Both widths change together, so the window does not become narrower than its content.
    block.state.width = block.state.virtualWidth = 25;
    // The tab must not show up in the caption.
    block.title = "Renamed\t";
    block.definition.show = ShowMode::Hidden;
    ASSERT_EQ(form.library.call(FunctionCode::SetWindowDef, &block), 0);

    // Row 40 gives y = 160 and 25 cells give 200 pixels. Column and height were left alone and
    // keep 100 and 192.
    EXPECT_EQ(ClientPlace(form.frame()), (std::array<LONG, 4>{100, 160, 200, 192}));
    EXPECT_EQ(support::TextOf(form.frame()), "Renamed");
    EXPECT_FALSE(::IsWindowVisible(form.frame()));
}

TEST(Frames, OptionHidShowsAWindowOnlyWithItsControls) {
    for (const ShowMode show : {ShowMode::Normal, ShowMode::Hidden, ShowMode::Minimised}) {
        SCOPED_TRACE(static_cast<int>(show));
        ShownPanel form(
            std::string(kMainPanel) + "\npanel LATE size=20x4 window=main\n edit 1,1 length=3\n end",
            "PLDHID=1");
        // With the option set, opening leaves the window invisible in each mode, and DisplayWindow
        // shows it, unless the mode is Hidden. A minimised window counts as visible for
        // IsWindowVisible. The edit must exist in the hidden window too.
        const HWND window = Open(form, {.definition{.name = "LATE", .panelName = "LATE", .show = show}});
        EXPECT_FALSE(::IsWindowVisible(window));
        form.library.call(FunctionCode::DisplayWindow);
        EXPECT_EQ(::IsWindowVisible(window) != FALSE, show != ShowMode::Hidden);
        EXPECT_NE(::GetTopWindow(window), nullptr);
    }
}

TEST(Resizing, TheProgramIsToldAndTheScrollBarsComeAndGo) {
    ShownPanel form(kMainPanel);
    form.control.returnOnResize = 'y';
    const auto resizeBy = [&](int right, int down) {
        EXPECT_EQ(form.converse([&] { DragCorner(form.user, form.frame(), right, down); }),
                  event::kWindowResized);
        return form.windowRecord().state;
    };

    // 80 pixels less leave about 30 of the 40 columns, so a horizontal bar appears. The window has
    // also grown by 64 pixels in height, which leaves room for that bar without a vertical one.
    const WindowState narrow = resizeBy(-80, 64);
    EXPECT_EQ(+narrow.width, ClientPlace(form.frame())[2] / kDefaultCellWidth);
    EXPECT_LT(+narrow.width, 40);
    EXPECT_EQ(StyleOf(form.frame()) & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_HSCROLL});

    WindowBlock scrolled = form.windowRecord();
    // Scrolled to column 8 first, so that the widening has something to undo: once the 40 columns
    // fit again, the bars go and the first shown column must return to 0.
    scrolled.state.firstShownColumn = 8;
    form.library.call(FunctionCode::SetWindowDef, &scrolled);
    const WindowState wide = resizeBy(120, 0);
    EXPECT_GT(+wide.width, 40);
    EXPECT_EQ(+wide.firstShownColumn, 0);
    EXPECT_EQ(StyleOf(form.frame()) & (WS_HSCROLL | WS_VSCROLL), 0u);
}

TEST(Resizing, AMinimumSizeHoldsAndAMoveIsRecorded) {
    ShownPanel form(
        "panel MAIN size=40x12 row=30 column=50 window=main title=Main keys=Enter minimum-size\n end");
    form.converse([&] {
        DragCorner(form.user, form.frame(), -100, -60);
        // The drag inwards has no effect, as the window already has its smallest size.
        EXPECT_EQ(ClientPlace(form.frame()), (std::array<LONG, 4>{100, 120, 320, 192}));
        form.user.act([&] {
            const RECT frame = support::ScreenRectOf(form.frame());
            ::SetWindowPos(form.frame(), nullptr, frame.left + 20, frame.top + 20, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER);
        });
        form.user.press({VK_RETURN});
    });
    // 20 pixels are 10 columns of 2 and 5 rows of 4, so 50 becomes 60 and 30 becomes 35.
    EXPECT_EQ(+form.windowRecord().state.column, 60);
    EXPECT_EQ(+form.windowRecord().state.row, 35);
}

TEST(Resizing, MinimisingAndRestoringAnOwnedWindowTakesItsOwnerAlong) {
    const ShownPanel form(kMainPanel);
    const HWND owned = Open(form, {.state{.width = 30, .height = 10, .row = 25, .column = 60},
                                   .definition{.name = "OWNED", .style = WindowStyle::Resizable}});
    ::ShowWindow(owned, SW_MINIMIZE);
    // Windows does not minimise an owner along with the window it owns; the library has to do it.
    // The record has width 0 in the meantime and gets its 30 columns back on restoring.
    EXPECT_TRUE(::IsIconic(form.frame()));
    EXPECT_EQ(form.windowRecord("OWNED").definition.show, ShowMode::Minimised);
    EXPECT_EQ(+form.windowRecord("OWNED").state.width, 0);

    ::ShowWindow(owned, SW_RESTORE);
    EXPECT_FALSE(::IsIconic(form.frame()));
    EXPECT_EQ(+form.windowRecord("OWNED").state.width, 30);
}

TEST(Resizing, AWindowInAParentWindowFillsTheRoomBetweenToolbarAndStatusBar) {
    ShownPanel form(R"(
panel MAIN size=40x12 row=30 column=50 window=main title=Main keys=Enter toolbar=TOOLS status-bar message=Ready
  entry 1,1 length=5
end
panel TOOLS size=320x32 cell=1x1
  button 2,2 "Go" size=60x26 key=F5
end)");
    const HWND parent = ::GetParent(form.frame());
    const HWND statusBar = ::GetDlgItem(parent, 3000);
    // The toolbar has cells of one pixel and is 32 high, so the panel's window starts at y = 32 in
    // its parent and still has its full 320 by 192.
    EXPECT_EQ(ClientPlace(form.frame(), parent), (std::array<LONG, 4>{0, 32, 320, 192}));

    const KeyCode key = form.converse([&] {
        DragCorner(form.user, parent, 60, 50);
        form.user.click(form.cell(1, 1));
        form.user.type("abc");
        support::SaveScreenshot(parent, "parent.bmp");
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(key, key::kEnter);
    EXPECT_EQ(form.values(), "abc  ");

    // The child now has the parent's full width, and its bottom, top plus height, touches the top
    // of the status bar. The numbers are compared with each other because the drag does not fix
    // them exactly.
    const std::array<LONG, 4> child = ClientPlace(form.frame(), parent);
    EXPECT_GT(child[2], 320);
    EXPECT_EQ(child[2], ClientPlace(parent)[2]);
    EXPECT_EQ(child[1] + child[3], ClientPlace(statusBar, parent)[1]);
}

TEST(Resizing, LinkedPanesScrollAlongEachInItsOwnDirection) {
    ShownPanel form(std::string(kMainPanel) +
                    "\npanel GRID size=60x30 keys=Enter\n entry 25,50 length=3\n end");
    const WindowId main = form.windowRecord().state.id;
    const auto openPane = [&](const char* name, std::int16_t width, std::int16_t height, bool leads) {
        WindowBlock block{
            .state{
                .parentId = main, .width = width, .height = height, .virtualWidth = 60, .virtualHeight = 30},
            .definition{.name = name, .style = WindowStyle::SunkenBorder}};
        block.definition.options.set(WindowOption::LinkedScrolling, leads);
        ASSERT_TRUE(Open(form, block));
    };
    // The virtual size is 60 by 30 for each pane, but only GRID has the option and leads the
    // others. COLUMNS is one row high and ROWS two columns wide, like the headings of a table.
    openPane("COLUMNS", 20, 1, false);
    openPane("ROWS", 2, 8, false);
    openPane("GRID", 20, 8, true);

    form.control.panelName = "GRID";
    // The only field is at 25,50, outside the 20 by 8 cells that show at first, so the wait has to
    // scroll GRID both ways to reach it.
    form.converse([&] { form.user.press({VK_RETURN}); });
    const auto originOf = [&](const char* name) {
        const WindowState state = form.windowRecord(name).state;
        return std::pair(+state.firstShownRow, +state.firstShownColumn);
    };
    const auto [row, column] = originOf("GRID");
    ASSERT_TRUE(row > 0 && column > 0);
    // COLUMNS follows sideways and ROWS up and down; the other direction stays at 0.
    EXPECT_EQ(originOf("COLUMNS"), std::pair(0, column));
    EXPECT_EQ(originOf("ROWS"), std::pair(row, 0));
}

TEST(HostWindow, HoldsTheFirstWindowWithoutAFrameAndMayKeepIt) {
    const ShownPanel form(kMainPanel);
    // The main window has to go first, as only the first window opened goes into the host.
    form.library.call(FunctionCode::CloseWindow);
    const HWND host = MakeForeignWindow();
    HandleBlock block{reinterpret_cast<std::uint32_t>(host)};
    form.library.call(FunctionCode::SetHostWindow, &block);
    EXPECT_EQ(+block.value, reinterpret_cast<std::uint32_t>(host));

    WindowBlock window{.state{.width = 30, .height = 10, .row = 25, .column = 60, .hasMenu = 1},
                       .definition{.name = "FIRST", .style = WindowStyle::Dialog}};
    const HWND first = Open(form, window);
    EXPECT_EQ(::GetParent(first), host);
    // The size and position asked for are ignored: the window fills the host's client area from
    // 0,0.
    EXPECT_EQ(ClientPlace(first, host), (std::array<LONG, 4>{0, 0, 333, 222}));

    window.definition.name = "SECOND";
    const HWND second = Open(form, window);
    // The same block now gives an ordinary dialog with caption and menu, since the host is already
    // taken.
    EXPECT_EQ(StyleOf(second) & (WS_CHILD | WS_CAPTION), DWORD{WS_CAPTION});
    EXPECT_NE(::GetMenu(second), nullptr);

    // Setting the host to 0 before the session ends lets the first window live on in it, while the
    // second is destroyed with the session.
    block.value = 0;
    form.library.call(FunctionCode::SetHostWindow, &block);
    form.library.call(FunctionCode::EndSession);
    EXPECT_TRUE(::IsWindow(first));
    EXPECT_FALSE(::IsWindow(second));
    ::UpdateWindow(first);
    // Windows destroys children with their parent, so this also removes the first window.
    EXPECT_TRUE(::DestroyWindow(host));
}

TEST(HostWindow, AnyWindowCanBeTheChildOfAForeignOne) {
    const ShownPanel form(kMainPanel);
    const HWND foreign = MakeForeignWindow();
    // With the parent id -1, the menu handle field carries the handle of the foreign parent.
    // Column 5 and row 5 are then 10 and 20 pixels inside it.
    const HWND child = Open(form, {.state{.parentId = -1,
                                          .width = 10,
                                          .height = 4,
                                          .row = 5,
                                          .column = 5,
                                          .menuHandle = reinterpret_cast<std::uint32_t>(foreign)},
                                   .definition{.name = "CHILD", .style = WindowStyle::NoBorder}});
    EXPECT_EQ(ClientPlace(child, foreign), (std::array<LONG, 4>{10, 20, 80, 64}));

    ::DestroyWindow(foreign);
    // The child goes down with its parent without a CloseWindow, and the library must still drop
    // its record.
    EXPECT_EQ(form.windowRecord("CHILD").returnCode, 1);
}

}  // namespace
}  // namespace runtime
