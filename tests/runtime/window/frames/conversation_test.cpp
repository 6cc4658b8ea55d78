/*
 * Checks what ends a wait and what the program learns from it: the close box, a timeout, a switch
 * to another window or a dropped splitter. A test sets the fields of form.control that steer the
 * wait and runs converse, whose result is the key or event that ended it. Details are then read
 * back from form.control and form.record.
 */
#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kTwoPanels[] = R"(
panel LEFT size=30x8 row=20 column=20 window=main title=Left keys=Enter
  entry 1,1 length=5
end
panel RIGHT size=30x8 row=20 column=200 window=main title=Right keys=Enter
  entry 1,1 length=5
end)";

TEST(Wait, TheCloseBoxAsksTheProgramAndLeavesTheWindowOpen) {
    ShownPanel form(kTwoPanels);
    EXPECT_EQ(form.converse([&] { form.user.clickCloseBox(form.frame()); }), event::kCloseRequest);
    EXPECT_TRUE(::IsWindowVisible(form.frame()));

    // A message that is sent leaves nothing in the queue, and must end the wait all the same.
    EXPECT_EQ(form.converse([&] { ::SendMessageA(form.frame(), WM_CLOSE, 0, 0); }), event::kCloseRequest);
}

TEST(Wait, TimedAndPollingWaitsEndByThemselvesAndTheirLettersAreRewritten) {
    ShownPanel form(kTwoPanels, "PLDCHK=20");
    const struct {
        WaitMode given;
        WaitMode rewritten;
        bool timerRunsOn;
    } cases[] = {
        {WaitMode::PollUnfocused, WaitMode::Poll, false},
        {WaitMode::TimeoutPerWaitUnfocused, WaitMode::TimeoutPerWait, false},
        {WaitMode::RunningTimeoutUnfocused, WaitMode::RunningTimeout, true},
    };
    // No user acts here, so the wait has to end by itself. Each mode goes in as its unfocused
    // variant and must come back as the plain one.
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<char>(row.given));
        form.control.wait = row.given;
        form.control.timeoutSeconds = 1;
        form.record = {};
        EXPECT_EQ(form.converse(), event::kTimeout);
        EXPECT_EQ(form.control.wait, row.rewritten);
        // KillTimer succeeds only if the timer exists, so one call tells whether it still runs and
        // also removes it. Just the running timeout outlives its wait.
        EXPECT_EQ(::KillTimer(form.frame(), 1) != FALSE, row.timerRunsOn);
    }
}

TEST(Wait, AClickOnAnotherWindowIsASwitchOnlyIfTheProgramAllowsIt) {
    ShownPanel form(kTwoPanels);
    form.display();
    // Kept now, because frame() stands for the window of RIGHT once that is open.
    const HWND left = form.frame();
    form.open("RIGHT");

    const KeyCode refused = form.converse([&] {
        // Switches are not reported yet, so the click must neither end the wait nor take the
        // focus: the letters typed next still reach RIGHT.
        form.user.click(left);
        EXPECT_EQ(form.user.focus(), form.frame());
        form.user.type("ok\r");
    });
    EXPECT_EQ(refused, key::kEnter);
    EXPECT_EQ(form.values(), "ok   ");

    form.control.switchReporting = SwitchReporting::On;
    EXPECT_EQ(form.converse([&] { form.user.click(left); }), event::kWindowSwitched);
    EXPECT_EQ(form.control.panelName.trimmed(), "LEFT");
    EXPECT_EQ(::GetActiveWindow(), left);
}

TEST(Wait, ADraggedSplitterReportsWhereItWasDroppedAndStaysWhereItIs) {
    ShownPanel form(std::string(kTwoPanels) + "\npanel SPLIT size=200x6 cell=1x1 keys=Enter\nend");
    form.display();
    // Cells of 1 by 1 and a position in pixels make the numbers here plain pixels.
    support::WindowBlock pane{.state{.parentId = form.windowRecord().state.id,
                                     .width = 200,
                                     .height = 6,
                                     .row = 40,
                                     .column = 10,
                                     .cellWidth = 1,
                                     .cellHeight = 1},
                              .definition{.name = "SPLIT",
                                          .style = WindowStyle::HorizontalSplitter,
                                          .options{WindowOption::PositionInPixels}}};
    ASSERT_EQ(form.library.call(FunctionCode::OpenWindow, &pane), 0);
    const HWND handle = form.window("SPLIT");
    const RECT before = support::ScreenRectOf(handle);

    form.control.panelName = "SPLIT";
    form.control.mouseReporting = MouseReporting::On;
    const POINT grip = support::CenterOf(handle);
    EXPECT_EQ(form.converse([&] { form.user.drag(grip, {grip.x + 15, grip.y + 25}); }), event::kMouseClick);
    // The drop is 25 pixels lower, and 40 + 25 = 65. The 15 to the right do not count for a
    // horizontal splitter, so the column stays 10. The pane itself has not moved: placing it anew
    // is left to the program.
    EXPECT_EQ(+form.record.cursorRow, 65);
    EXPECT_EQ(+form.record.cursorColumn, 10);
    EXPECT_EQ(support::ScreenRectOf(handle).top, before.top);
}

}  // namespace
}  // namespace runtime
