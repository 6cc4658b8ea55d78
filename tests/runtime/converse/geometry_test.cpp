/*
 * Checks how a window scrolls over a panel larger than itself, and which field, text or group is
 * found at a given cell. Each test builds a panel from source text, which makes it the current
 * one, and then calls functions that work on the current window and panel. Scrolling is judged by
 * the resulting origin and by the list of requests the window received, so that list has to be
 * emptied before a step is measured.
 */
#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/scrolling.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_windows.h"

namespace runtime {
namespace {

using Strings = std::vector<std::string>;
using support::ConversedPanel;
using support::TakeWindowRequests;

std::pair<int, int> Origin() {
    const Cell origin = ScrollOriginOf(CurrentWindow());
    return {origin.row, origin.column};
}

// The origin can reach row 60-25=35 and column 100-80=20, and the bars report percentages of that
// range: row 25 gives 25*100/35=71. PageRight from column 2 would reach 82 and stops at 20. Steps
// build on one another, so their order matters.
TEST(Scrolling, StepsPagesAndThumbsStayWithinThePanel) {
    ConversedPanel form("panel P size=80x25 virtual-size=100x60 cell=4x16\n end");
    const struct {
        ActionCode action;
        int percent;
        std::pair<int, int> origin;
        Strings requests;
    } steps[] = {
        {ActionCode::Up, 0, {0, 0}, {}},
        {ActionCode::Right, 0, {0, 2}, {"scroll P", "hbar P 10"}},
        {ActionCode::PageDown, 0, {25, 2}, {"scroll P", "vbar P 71"}},
        {ActionCode::PageRight, 0, {25, 20}, {"scroll P", "hbar P 100"}},
        {ActionCode::VerticalThumb, 100, {35, 20}, {"scroll P", "vbar P 100", "vbar P 100"}},
        {ActionCode::Down, 0, {35, 20}, {}},
    };
    // Drops the requests made while the panel was opened; the first step expects none at all.
    TakeWindowRequests();
    for (const auto& step : steps) {
        ScrollPanelWindow(step.action, step.percent);
        EXPECT_EQ(Origin(), step.origin);
        EXPECT_EQ(TakeWindowRequests(), step.requests);
    }
}

// The margin is two rows and four columns: cursor {26,80} needs origin {2,1} to be just visible
// and gets {4,5}. Going back to {10,3} gives row 8, and column -1 becomes 0. A window five rows
// high gets no margin, and a tab window does not scroll.
TEST(Scrolling, BringsTheCursorIntoViewWithAMargin) {
    const struct {
        const char* panel;
        std::vector<Cell> cursors;
        std::pair<int, int> origin;
    } cases[] = {
        {"size=80x25 virtual-size=200x60", {{24, 79}}, {0, 0}},
        {"size=80x25 virtual-size=200x60", {{26, 80}}, {4, 5}},
        {"size=80x25 virtual-size=200x60", {{50, 150}, {10, 3}}, {8, 0}},
        {"size=80x5 virtual-size=80x60", {{7, 0}}, {3, 0}},
        {"size=80x25 virtual-size=200x60 window=tab", {{50, 0}}, {0, 0}},
    };
    for (const auto& example : cases) {
        ConversedPanel form("panel P " + std::string(example.panel) + "\n end");
        for (const Cell cursor : example.cursors) AutoScrollPanel(cursor);
        EXPECT_EQ(Origin(), example.origin) << example.panel;
    }
}

// The virtual height grows to the cursor row plus the margin of two plus one, so row 40 gives 43.
// The size request comes with the first scroll and is not repeated by the second.
TEST(Scrolling, AWindowThatHadNoNeedGetsItsScrollBarOnce) {
    ConversedPanel form("panel P size=80x25\n end");
    TakeWindowRequests();
    EXPECT_TRUE(AutoScrollPanel({26, 0}).scrolled);
    EXPECT_TRUE(AutoScrollPanel({40, 0}).scrolled);
    EXPECT_EQ(CurrentWindow().state().virtualHeight, 43);
    EXPECT_EQ(TakeWindowRequests(), (Strings{"size P", "scroll P", "vbar P 100", "scroll P", "vbar P 100"}));
}

TEST(HitTesting, FindsWhatLiesAtACellOfTheWindow) {
    ConversedPanel form(R"(
panel P size=60x20
  text   0,10 "Name" width=4
  entry  1,2 length=5 size=4.5x1
  entry  1,5 length=5 size=5x1
  entry  3,2 length=5 size=5x1 protection=hidden
  group  6,2 "" size=10x2 border=engraved one-stop
  end
  repeat 12,2 size=10x3 rows=3 border=none
    entry 12,2 length=3
  end
end)");
    // Moves the panel down one row, so window row 2 is panel row 1 in the checks below.
    CurrentPanel().geometry().row = 1;
    EXPECT_EQ(FieldAtCell({2, 1}, HitBy::Cursor).id(), 0);
    EXPECT_EQ(FieldAtCell({2, 6}, HitBy::Cursor).id(), 1);
    EXPECT_EQ(FieldAtCell({3, 2}, HitBy::Cursor).id(), 0);
    EXPECT_EQ(FieldAtCell({4, 2}, HitBy::Cursor).id(), 3);
    EXPECT_EQ(FieldAtCell({4, 2}, HitBy::Mouse).id(), 0);

    // At 8 pixels a column, 4.5 columns from column 2 end at 6.5*8=52, exactly this x. The mouse
    // is therefore past the first field, while the cursor, which knows whole cells, still hits it.
    Mouse().x = 6 * 8 + 4;
    EXPECT_EQ(FieldAtCell({2, 6}, HitBy::Mouse).id(), 2) << "the first field ends within this cell";
    CurrentPanel().properties().flags.set(PanelFlag::OverlaidIcons);
    EXPECT_EQ(FieldAtCell({2, 5}, HitBy::Cursor).id(), 2);

    EXPECT_TRUE(StaticAtCell({1, 13}));
    EXPECT_FALSE(StaticAtCell({1, 14}));
    EXPECT_TRUE(GroupAtCell({6, 1}, GroupFilter::OneTabStop)) << "a border takes a cell of its own";
    EXPECT_FALSE(GroupAtCell({6, 1}, GroupFilter::TabbedWithin));
    EXPECT_TRUE(RepeatGroupAtCell({15, 11}));
    EXPECT_FALSE(RepeatGroupAtCell({12, 2}));
}

// Fields are numbered in source order. The greyed field 3 is skipped, the nearest column wins
// (from column 10, 15 beats 30), and a search past the last row wraps round. From {3,15} both
// fields of row 1 are five columns away, and the first is taken.
TEST(HitTesting, UpAndDownKeepToTheColumn) {
    ConversedPanel form(R"(
panel P size=60x20
  entry 1,10 length=2
  entry 1,20 length=2
  entry 2,0  length=2 protection=greyed
  entry 3,15 length=2
  entry 3,30 length=2
end)");
    EXPECT_EQ(FieldBelow({1, 10}).id(), 4);
    EXPECT_EQ(FieldBelow({1, 31}).id(), 5);
    EXPECT_EQ(FieldAbove({3, 30}).id(), 2);
    EXPECT_EQ(FieldBelow({3, 15}).id(), 1);
    EXPECT_EQ(FieldAbove({1, 20}).id(), 4);

    CurrentPanel().properties().cursorWrap = YesNo::No;
    // Without wrapping there is no field above row 1, and the current field is the answer, so it
    // has to be selected first.
    SelectField(2);
    EXPECT_EQ(FieldAbove({1, 20}).id(), 2);
}

}  // namespace
}  // namespace runtime
