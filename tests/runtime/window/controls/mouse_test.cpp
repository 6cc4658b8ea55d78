/*
 * Plays mouse clicks, drags and moves on a panel and checks which key code ends the conversation
 * and which cell the record holds. The control block is set before converse or display, and its
 * reporting mode and capture request decide what the mouse does. The capture tests follow who
 * holds the mouse as it leaves the window, when the window grows, and while a drag outside scrolls
 * the panel.
 */
#include "tests/runtime/window/controls/form.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using namespace support;

constexpr char kTwoEntries[] = "entry 1,1 length=6\nentry 3,1 length=6 font=-1";

TEST(Mouse, AClickEntersADrawnFieldAtTheCharacterUnderIt) {
    ShownPanel form(Form(kTwoEntries));
    form.setValues("      abcdef");
    // The click on the bare panel leaves the focus in the first field, so "1" lands there. Column
    // 3 is the third character of a field that begins in column 1, so "X" types over the "c" of
    // "abcdef".
    form.converse([&] {
        form.user.click(form.cell(9, 30));
        form.user.type("1");
        form.user.click(form.cell(3, 3));
        form.user.type("X\r");
    });
    EXPECT_EQ(form.values(), "1     abXdef");
}

TEST(Mouse, ClicksOnThePanelAreReportedWithTheirCellWhenAskedFor) {
    ShownPanel form(Form("", "double-click-returns"));
    form.control.mouseReporting = MouseReporting::On;
    // The right click at 2,2 does not end the conversation in this mode; the left one does, so the
    // cell reported is 9,30.
    const KeyCode click = form.converse([&] {
        form.user.click(form.cell(2, 2), MouseButton::Right);
        form.user.click(form.cell(9, 30));
    });
    EXPECT_EQ(click, event::kMouseClick);
    EXPECT_EQ(+form.record.cursorRow, 9);
    EXPECT_EQ(+form.record.cursorColumn, 30);

    form.control.mouseReporting = MouseReporting::RightButton;
    // Clicks of the right button are reported in this mode, while the double click still returns
    // because of the panel's own property.
    EXPECT_EQ(form.converse([&] { form.user.doubleClick(form.cell(5, 5)); }), event::kDoubleClick);
    EXPECT_EQ(form.converse([&] { form.user.click(form.cell(4, 12), MouseButton::Right); }),
              event::kRightClick);
    EXPECT_EQ(+form.record.endedRow, 4);
    EXPECT_EQ(+form.record.endedColumn, 12);
}

TEST(MouseCapture, ReportsAReleaseOutsideUntilItIsGivenUp) {
    ShownPanel form(Form(""));
    form.control.mouseReporting = MouseReporting::On;
    form.control.capture = CaptureRequest::ReportOutside;
    // The panel is 60 columns wide, so the button goes up outside it at column 70 and gives a
    // mouse report, not a click.
    EXPECT_EQ(form.converse([&] { form.user.drag(form.cell(5, 5), form.cell(5, 70)); }), event::kMouseReport);
    EXPECT_EQ(::GetCapture(), form.frame());

    form.control.capture = CaptureRequest::Release;
    // Showing the panel is enough to carry out the release; no conversation is needed.
    form.display();
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(MouseCapture, TakesInWhatTheWindowGainsWhenItGrows) {
    ShownPanel form(Form(""));
    form.control.mouseReporting = MouseReporting::On;
    form.control.capture = CaptureRequest::ReportOutside;
    EXPECT_EQ(form.converse([&] { form.user.click(form.cell(5, 5)); }), event::kMouseClick);

    const RECT frame = ScreenRectOf(form.frame());
    ::MoveWindow(form.frame(), frame.left, frame.top, frame.right - frame.left + 200,
                 frame.bottom - frame.top, TRUE);
    // Column 70 lay outside the 60 columns until the window grew by 200 pixels. It now has to
    // count as a click inside, though the capture began with the smaller window.
    EXPECT_EQ(form.converse([&] { form.user.click(form.cell(5, 70)); }), event::kMouseClick);
    EXPECT_EQ(+form.record.cursorColumn, 70);
}

TEST(MouseCapture, FollowsTheMouseAndScrollsTowardsADragOutside) {
    ShownPanel form("panel TALL size=30x8 virtual-size=30x11 row=20 column=40 window=main keys=Enter\nend");
    form.control.mouseReporting = MouseReporting::On;
    form.control.capture = CaptureRequest::Capture;
    const auto moveTo = [&](int row, int column) {
        form.user.act([&] { MoveMouse(form.cell(row, column)); });
    };
    const auto captureGoesTo = [&](HWND window) {
        // GetCapture answers for the calling thread alone, so the holder is read from the thread
        // information of the user's target.
        return WaitUntil([&] { return form.user.threadInfo().hwndCapture == window; });
    };

    const KeyCode key = form.converse([&] {
        moveTo(2, 2);
        EXPECT_TRUE(captureGoesTo(form.frame()));
        // With no button down, leaving the 30 columns gives the capture up, and coming back takes
        // it again.
        moveTo(2, 50);
        EXPECT_TRUE(captureGoesTo(nullptr));
        moveTo(2, 3);
        EXPECT_TRUE(captureGoesTo(form.frame()));

        form.user.act([] { PressMouse(); });
        int moves = 0;
        EXPECT_TRUE(WaitUntil([&] {
            // The row alternates between 15 and 14, both below the panel, because a pointer that
            // stays put would bring no further mouse moves to scroll by.
            moveTo(14 + ++moves % 2, 3);
            return ::GetScrollPos(form.frame(), SB_VERT) == 100;
        }));
        form.user.act([] { ReleaseMouse(); });
    });
    EXPECT_EQ(key, event::kMouseClick);
    // Rows count from 0, so the last of the 11 virtual rows is 10.
    EXPECT_EQ(+form.record.cursorRow, 10) << "the release counts on the last row";
}

}  // namespace
}  // namespace runtime
