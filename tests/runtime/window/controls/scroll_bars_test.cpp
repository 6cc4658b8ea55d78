/*
 * Moves scroll bars with the mouse or a message and checks what they drive: a bar's own value, the
 * rows of a repeat group, or the whole panel. Beyond the position, the tests check that typed text
 * ends up in the right field or row after scrolling.
 */
#include "tests/runtime/window/controls/form.h"

namespace runtime {
namespace {

using namespace support;

// Field 1 stands outside the group, field 2 is the edit in its rows and field 3 is the bar. Three
// of the six rows fit, so there are three to scroll to.
constexpr char kTable[] = R"(
    edit 1,1 length=1
    repeat 4,2 size=12x3 rows=6 border=default
      edit 4,2 length=2 size=8x1
      vscroll 4,12 height=3
    end)";

TEST(ScrollBarField, ArrowsPagesAndTheThumbMoveItsValue) {
    ShownPanel form(Form(
        "edit 1,1 length=1\nhscroll 3,1 size=40x1 program-length=3\nvscroll 5,1 height=9 program-length=3"));
    form.setValues(" 020050");
    form.converse([&] {
        // The arrow adds 1 and the click between thumb and arrow a page of 10: 20 + 1 + 10 = 31.
        // The second bar starts at 50, so its thumb lies under the centre and can be dragged to
        // the end.
        form.user.click(ForwardArrowOf(form.controlOf(2)));
        form.user.click(ScreenPoint(form.controlOf(2), 280, 8));
        form.user.drag(CenterOf(form.controlOf(3)), ForwardArrowOf(form.controlOf(3)));
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(std::stoi(form.values().substr(1, 3)), 31);
    EXPECT_EQ(form.values().substr(4), "100");
    EXPECT_EQ(+form.record.ended.id, 3);
    EXPECT_EQ(::GetScrollPos(form.controlOf(2), SB_CTL), 31);
}

TEST(RepeatGroupBar, ScrollsTheRowsFromOutsideAndInsideWithoutMisplacingInput) {
    ShownPanel form(Form(kTable));
    form.setValues(" r1r2r3r4r5r6");
    form.converse([&] {
        form.user.type("x");
        form.user.click(ForwardArrowOf(form.controlOf(3)));
        EXPECT_EQ(TextOf(form.controlOf(2)), "r2");
        // Selects the whole text, so that "AA" replaces "r2" instead of being added to it.
        form.user.act([&] { ::SendMessageA(form.controlOf(2), EM_SETSEL, 0, -1); });
        form.user.type("AA");
        form.user.click(ForwardArrowOf(form.controlOf(3)));
        // The same control now shows row 3, so what was typed must have been stored under row 2
        // before the rows moved.
        EXPECT_EQ(TextOf(form.controlOf(2)), "r3");
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(form.values(), "xr1AAr3r4r5r6");
    EXPECT_EQ(+form.record.ended.occurrence, 3);

    // The bar reaches the group's frame, which runs through the middle of the rows around it.
    const RECT bar = ScreenRectOf(form.controlOf(3));
    // The group starts in row 4, so its frame runs through row 3 at 3 * 16 + 8 = 56 pixels and
    // through row 7 at 120. That makes 64 pixels, and one more for the last line itself.
    EXPECT_EQ(bar.top, ScreenPoint(form.frame(), 0, 3 * 16 + 8).y);
    EXPECT_EQ(bar.bottom - bar.top, 4 * 16 + 1);
}

TEST(WindowBar, ScrollsThePanelAndTakesTheFocusToAFieldInView) {
    ShownPanel form(R"(panel TALL size=30x8 virtual-size=30x40 row=20 column=40 window=main keys=Enter
                         edit 0,1 length=1
                         edit 11,1 length=1
                       end)");
    form.converse([&] {
        // A page down hides row 0 and brings row 11 into view, so the focus has to move to the
        // second field before "x" is typed.
        form.user.act([&] { ::PostMessageA(form.frame(), WM_VSCROLL, SB_PAGEDOWN, 0); });
        form.user.type("x\r");
    });
    EXPECT_GT(+form.windowRecord().state.firstShownRow, 0);
    EXPECT_EQ(form.values(), " x");
}

}  // namespace
}  // namespace runtime
