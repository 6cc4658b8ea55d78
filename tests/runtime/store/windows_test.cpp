/*
 * Tests the window list and the calls that open, select, change and close windows, including the
 * parent windows that carry toolbars. Two things are checked throughout: the list, read as names
 * with ids, and the requests sent to the window system, which are used up by each reading. Ids
 * depend on the order of opening and on which ones are free, so the expected numbers hold only for
 * the exact sequence of calls.
 */
#include "runtime/core/base/options.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/store/windows/window_list.h"
#include "tests/runtime/store/window_blocks.h"

namespace runtime {
namespace {

using enum FunctionCode;
using support::TakeWindowRequests;

TEST(Windows, AreListedByLatestUseAndReuseTheLowestId) {
    for (const char* name : {"A", "B", "C"}) ASSERT_EQ(Open(name), 0);
    // Opening a name that is already in use fails and does not bring that window to the front
    // either.
    EXPECT_EQ(Open("B"), 1);
    EXPECT_EQ(Call(FunctionCode::SelectWindow, "NONE"), 1);
    EXPECT_EQ(WindowNames(), (Strings{"C:3", "B:2", "A:1"}));

    TakeWindowRequests();
    // Selecting moves B to the front without asking the system for anything, which is why the
    // requests below begin with the activation of A.
    EXPECT_EQ(Call(FunctionCode::SelectWindow, "B"), 0);
    EXPECT_EQ(Call(ActivateWindow, "A"), 0);
    EXPECT_EQ(Call(CloseWindow), 0);
    // A was in front and B next to it, so B takes over when A is closed. D then gets the id 1 that
    // A has given up.
    EXPECT_EQ(CurrentWindow().id(), 2);
    EXPECT_EQ(Open("D"), 0);
    EXPECT_EQ(WindowNames(), (Strings{"D:1", "B:2", "C:3"}));
    EXPECT_EQ(TakeWindowRequests(), (Strings{"activate A", "destroy A", "create D"}));

    // The owner is the next window in the list. D is followed by B, while C is the last and has
    // none.
    EXPECT_EQ(FindOwnerWindow(Window(1)), Window(2));
    EXPECT_FALSE(FindOwnerWindow(Window(3)));
}

TEST(Windows, OwnersAreLaterWindowsUnlessTheOptionWantsNone) {
    const struct {
        const char* options;
        bool owned;
    } cases[] = {{"", true}, {"PLDOWN=0", true}, {"PLDOWN=1", false}};
    for (const auto& test : cases) {
        support::LinkedRuntime().setOptions(test.options);
        // Only CHILD has a second letter, so it alone is opened with window 3, C, as its parent.
        // The list then reads CHILD, C, B, A with the ids 4 to 1.
        for (const char* name : {"A", "B", "C", "CHILD"}) ASSERT_EQ(Open(name, name[1] != 0 ? 3 : 0), 0);
        EXPECT_EQ(FindOwnerWindow(Window(2)), test.owned ? Window(1) : Window()) << test.options;
        // An empty window stands for one that is not in the list yet, and its owner would be the
        // window in front.
        EXPECT_EQ(FindOwnerWindow({}), test.owned ? Window(4) : Window()) << test.options;
        EXPECT_FALSE(FindOwnerWindow(Window(1))) << "the last of the list has none after it";
        EXPECT_EQ(FindOwnerWindow(Window(4)), Window(3)) << "a child is owned by its parent";
        while (!OpenWindows().empty()) ASSERT_EQ(Call(CloseWindow), 0);
    }
}

TEST(Windows, NoCallNeedsOne) {
    for (const FunctionCode code :
         {CloseWindow, FunctionCode::SelectPanel, FunctionCode::CopyPanel, RemovePanel, DisplayPanel,
          WritePanel, RemoveToolbar, SelectParentWindow, SelectChildWindow, GetInput, ConversePanel}) {
        // A zeroed block names no window and no panel, so each call has to cope with there being
        // none at all.
        std::array<std::int16_t, 20> block{};
        EXPECT_EQ(support::LinkedRuntime().call(code, block.data()), 1) << static_cast<int>(code);
    }
}

TEST(Windows, ClearingOrShowingBeforeTheFirstWindowIsNoFault) {
    // With this option on, a call treated as a fault would show a message, so the empty list of
    // messages below has something to prove.
    SetOptionText("PLDDBG=1");
    for (const FunctionCode code : {ClearWindow, DisplayWindow}) {
        std::array<std::int16_t, 20> block{};
        EXPECT_EQ(support::LinkedRuntime().call(code, block.data()), 0) << static_cast<int>(code);
    }
    EXPECT_EQ(support::ShownMessages(), Strings{}) << "no question whether to abort";
    EXPECT_EQ(WindowNames(), Strings{});
}

TEST(Windows, DuplicatesAreRenamedOnRequestUntilTheIdsRunOut) {
    support::LinkedRuntime().setOptions("PLDDUP=1\nPLDSAV=2\n");
    // The loop opens 49 windows, and the one after it takes the last of the 50 ids. Its new name,
    // made from that id, is written back into the caller's block.
    for (int count = 1; count < 50; ++count) ASSERT_EQ(Open("SAME"), 0);
    Block last = WindowBlock({.width = 1}, {.name = "SAME"});
    EXPECT_EQ(last.call(OpenWindow), 0);
    EXPECT_EQ(common::Load<Name>(last.record().part(Part::Letters)).whole(), "winid050");

    // Even a name that is still free is refused once all ids are taken.
    EXPECT_EQ(Open("MORE"), 1);
    EXPECT_EQ(OpenWindows().size(), 50u);
    EXPECT_EQ(ValueMode().bits(), 5);
}

TEST(Windows, ClosingTakesAlongDescendantsPanelsAndEveryMenu) {
    Compile("menu M1\n item 1 One\n end\n menu M2\n item 1 One\n end\n panel P size=5x5\n end");
    // The ids are 1 to 4 in this order, so CHILD hangs below TOP and GRAND below CHILD.
    ASSERT_EQ(Open("OTHER") + Open("TOP") + Open("CHILD", 2) + Open("GRAND", 3), 0);
    // The panel goes into GRAND, which was opened last, and both menus go into TOP. Closing TOP
    // must therefore reach two levels down and also clear a window with more than one menu.
    ASSERT_EQ(Call(FunctionCode::LoadPanel, "P") + Call(FunctionCode::SelectWindow, "TOP"), 0);
    ASSERT_EQ(Call(LoadWindowMenu, "M1") + Call(LoadWindowMenu, "M2"), 0);

    EXPECT_EQ(Call(CloseWindow), 0);
    EXPECT_EQ(WindowNames(), Strings{"OTHER:1"});
    EXPECT_TRUE(LoadedPanels().empty());
    EXPECT_TRUE(MenusOf(Window(2)).empty());
}

TEST(Windows, SettingADefinitionKeepsIdentityAndShowsWhatChanged) {
    ASSERT_EQ(Open("A") + Open("B"), 0);
    const std::uint32_t handle = Window(1).state().systemHandle;
    TakeWindowRequests();

    // The name decides which window is meant: id 2 belongs to B, yet A is changed.
    EXPECT_EQ(
        WindowBlock({.id = 2, .width = 40, .height = 10}, {.name = "A"}, "A long title").call(SetWindowDef),
        0);
    EXPECT_EQ(TakeWindowRequests(), Strings{}) << "cells of no size are the default ones";
    EXPECT_EQ(WindowBlock({.width = 50}, {.name = "A", .show = ShowMode::Hidden}, "Short").call(SetWindowDef),
              0);
    EXPECT_EQ(TakeWindowRequests(), (Strings{"size A", "show A x"}));
    // An unknown name makes a new window, even though id 1 is in use. It gets the next free id,
    // goes to the end of the list and does not become current.
    EXPECT_EQ(WindowBlock({.id = 1}, {.name = "NEW"}).call(SetWindowDef), 0);

    EXPECT_EQ(WindowNames(), (Strings{"B:2", "A:1", "NEW:3"}));
    EXPECT_EQ(CurrentWindow().id(), 2);
    EXPECT_EQ(+Window(1).state().systemHandle, handle);
    EXPECT_EQ(Window(1).title(), "Short");
    // The record keeps the 12 bytes of "A long title" although "Short" needs fewer.
    EXPECT_EQ(Window(1).record().shape().variable, 12u);
}

TEST(Windows, GettingADefinitionFillsNoMoreThanTheBlockOffers) {
    support::LinkedRuntime().setOptions("PLDIBM=1");
    ASSERT_EQ(WindowBlock({.width = 7}, {.name = "A"}, "caf\x82 au").call(OpenWindow) + Open("B"), 0);
    EXPECT_EQ(Window(1).title(), "caf\xE9 au");

    Block whole = WindowBlock({}, {.name = "A"}, "", 80);
    EXPECT_EQ(whole.call(GetWindowDef), 0);
    EXPECT_EQ(whole.text(0), "caf\x82 au");
    // The title has 7 characters, and the length is rounded up to 8.
    EXPECT_EQ(whole.record().shape().variable, 8u);
    EXPECT_EQ(whole.numbers<WindowState>().virtualWidth, 7);

    // One word with the id is enough to find the window. The three places offered for the title
    // take "caf" and no more.
    Block byId(Words({1}), "", {"???"});
    EXPECT_EQ(byId.call(GetWindowDef), 0);
    EXPECT_EQ(byId.variable(), "caf");

    // With neither id nor name the current window is meant, which is B.
    Block first = WindowBlock({}, {});
    EXPECT_EQ(first.call(GetWindowDef), 0);
    EXPECT_EQ(first.numbers<WindowState>().id, 2);
    EXPECT_EQ(WindowBlock({.id = 9}, {}).call(GetWindowDef), 1);
}

TEST(Windows, ArePatternedOnTheirPanel) {
    Compile(R"(
panel P size=30x8 row=5 column=6 cell=6x12 virtual-size=200x100 size-in-inches title="Orders" \
        window=dialog menu=M no-system-menu minimum-size
end
menu M
  item 1 One
end)");
    // The panel is looked up before anything is created, so no window is left behind.
    EXPECT_EQ(OpenFromPanel("MISSING"), 1);
    EXPECT_EQ(WindowNames(), Strings{});
    ASSERT_EQ(OpenFromPanel("P"), 0);

    const WindowState state = CurrentWindow().state();
    EXPECT_EQ((std::vector<int>{state.width, state.height, state.row, state.column, state.virtualWidth,
                                state.virtualHeight, state.cellWidth, state.cellHeight}),
              (std::vector{30, 8, 5, 6, 32, 8, 6, 12}));
    const WindowDefinition definition = CurrentWindow().definition();
    EXPECT_EQ(definition.style, WindowStyle::Dialog);
    EXPECT_TRUE(definition.flags.has(WindowFlag::NoSystemMenu));
    EXPECT_EQ(definition.options, common::Flags{WindowOption::MinimumSize})
        << "inches are converted only once";
    EXPECT_EQ(CurrentWindow().title(), "Orders");
    EXPECT_TRUE(MenuOf(CurrentWindow()));
    // The window has taken over row 5 from the panel, and the panel itself now sits at the top of
    // it.
    EXPECT_EQ(CurrentPanel().geometry().row, 0);
    EXPECT_EQ(TakeWindowRequests(), Strings{"create P"});
}

constexpr char kWithToolbar[] = R"(
panel P size=40x10 toolbar=BAR menu=M title="Orders"
end
panel BAR size=320x28
end
menu M
  item 1 One
end)";

TEST(ParentWindows, CarryToolbarMenuAndTitleAndCloseWithTheChild) {
    Compile(kWithToolbar);
    ASSERT_EQ(OpenFromPanel("P"), 0);
    // The child is in front of its parent, and the parent is named after the child's id. In the
    // system the order is reversed, since the parent has to be there first.
    EXPECT_EQ(WindowNames(), (Strings{"P:1", "$par0001:2"}));
    EXPECT_EQ(TakeWindowRequests(), (Strings{"create $par0001", "create P"}));

    // The child's 40 by 10 cells take 320 by 160, and the toolbar adds 28 to the parent's height.
    // The child starts below it at row 7, a quarter of the toolbar's height. The menu belongs to
    // the parent, so the child has none.
    const Window child(1), parent(2);
    EXPECT_EQ((std::vector<int>{parent.state().width, parent.state().height, child.state().toolbarHeight,
                                child.state().row, child.state().hasMenu}),
              (std::vector{320, 160 + 28, 28, 7, 0}));
    EXPECT_TRUE(MenuOf(parent));
    EXPECT_EQ(PanelOf(parent).name(), Name("BAR"));

    // Title and show mode set on the child are passed on to the parent, with the title cut to 200
    // characters. The child itself stays at its normal size inside the frame.
    WindowDefinition maximised = child.definition();
    maximised.show = ShowMode::Maximised;
    EXPECT_EQ(WindowBlock(child.state(), maximised, std::string(400, 't')).call(SetWindowDef), 0);
    EXPECT_EQ(parent.title(), std::string(200, 't'));
    EXPECT_EQ(TakeWindowRequests(), Strings{"show $par0001 a"});
    EXPECT_EQ(child.definition().show, ShowMode::Normal);

    EXPECT_EQ(Call(SelectParentWindow), 0);
    EXPECT_EQ(CurrentPanel(), PanelOf(parent));
    EXPECT_EQ(Call(SelectChildWindow), 0);
    EXPECT_EQ(Call(CloseWindow), 0);
    EXPECT_EQ(WindowNames(), Strings{});
}

TEST(ParentWindows, GrowAndShrinkWithTheToolbar) {
    Compile(kWithToolbar);
    ASSERT_EQ(Open("PLAIN"), 0);
    // A toolbar needs a parent window to carry it, and PLAIN was opened without one.
    EXPECT_EQ(WindowBlock({.height = 12}, {}).call(AddToolbar), 1);

    Block framed = WindowBlock({.width = 40, .height = 10}, {.name = "W", .options{WindowOption::StatusBar}},
                               std::string(400, 't'));
    ASSERT_EQ(framed.call(OpenWindow), 0);
    // The second attempt fails on the name and must not leave another parent behind.
    EXPECT_EQ(framed.call(OpenWindow), 1);
    EXPECT_EQ(WindowNames(), (Strings{"W:3", "$par0003:2", "PLAIN:1"}));

    // Reads the parent's height, the child's toolbar height and the child's row afresh each time.
    // Without a toolbar they are 160, -1 and 0.
    const auto heights = [] {
        return std::vector<int>{Window(2).state().height, Window(3).state().toolbarHeight,
                                Window(3).state().row};
    };
    // Each call returns 1 as long as there is no toolbar, although the parent window already
    // exists.
    EXPECT_EQ(Call(RemoveToolbar) + Call(SelectParentWindow), 2);
    EXPECT_EQ(WindowBlock({.height = 12}, {}).call(AddToolbar), 0);
    EXPECT_EQ(heights(), (std::vector{172, 12, 3}));
    // A missing panel makes the call fail, and the toolbar of height 12 that was there before is
    // gone as well.
    EXPECT_EQ(WindowBlock({}, {.panelName = "MISSING"}).call(AddToolbar), 1);
    EXPECT_EQ(heights(), (std::vector{160, -1, 0}));
    EXPECT_EQ(WindowBlock({}, {.panelName = "BAR"}).call(AddToolbar), 0);
    EXPECT_EQ(heights(), (std::vector{188, 28, 7}));
    EXPECT_EQ(Call(RemoveToolbar), 0);
    EXPECT_EQ(heights(), (std::vector{160, -1, 0}));
    // Removing the toolbar also unloads BAR, and the child remains the current window.
    EXPECT_TRUE(LoadedPanels().empty());
    EXPECT_EQ(CurrentWindow().id(), 3);
}

TEST(ParentWindows, DoNotOutliveAChildThatTheSystemRefuses) {
    Compile(kWithToolbar);
    ASSERT_EQ(Open("FIRST"), 0);
    // The open must fail as a whole: no window of the pair and no panel may remain, and FIRST is
    // current again.
    support::LimitSystemWindows(1);
    EXPECT_EQ(OpenFromPanel("P"), 1);
    EXPECT_EQ(WindowNames(), Strings{"FIRST:1"});
    EXPECT_EQ(CurrentWindow().id(), 1);
    EXPECT_TRUE(LoadedPanels().empty());
}

}  // namespace
}  // namespace runtime
