/*
 * Moves through a table of which three rows are visible at a time, and checks the row reached, the
 * top row and the bytes changed in the value area. The same few fields stand for other table rows
 * after each scroll, so most checks compare table rows rather than field ids. Further tests let
 * the program choose row and top through the record, drag a thumb, and feed the runtime numbers
 * that make no sense.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/core/repeat/repeat_scrolling.h"
#include "tests/runtime/groups/focus_trail.h"

namespace runtime {
namespace {

using namespace key;
using support::Click;
using support::ConversedPanel;
using support::FocusTrail;

/// Shows three of the table's rows. The members have the ids 2 and 3, and two bytes each from offset 1.
std::string PanelWithTable(const std::string& repeat, const std::string& memberB = "") {
    return "panel P size=40x12 keys=Enter\n entry 0,0 name=BEFORE length=1\n repeat 2,0 size=30x3 " + repeat +
           "\n entry 2,0 name=A length=2\n entry 2,5 name=B length=2 " + memberB +
           "\n end\n entry 9,0 name=AFTER length=1\n end\n";
}

TEST(RepeatInput, KeysMoveThroughTheTableAsItsTabbingSays) {
    // By default Tab leaves the table after the last member of a row, and Down goes to the first
    // member of the next. With tabbing=visible Tab leaves after the last visible row, and with
    // tabbing=all it scrolls on to the last row of the table. Filling an entry is not the same as
    // Tab: "cd" completes B1 and the focus goes on to A2.
    const struct {
        std::string repeat;
        support::Script keys;
        std::string trail;
    } cases[] = {
        {"rows=5",
         {kTab, kTab, kDown, kTab, kTab, kBackTab, kBackTab, kBackTab},
         "A1 B1 A2 B2 AFTER B2 A2 BEFORE"},
        {"rows=5",
         {kTab, kUp, kDown, kDown, kDown, kDown, kDown, kUp, kUp, kUp},
         "A1 A1 A2 A3 A4 A5 A5 A4 A3 A2"},
        {"rows=5 down-columns", {kTab, kTab, kDown, kDown, kDown, kUp}, "A1 B1 B2 B3 B4 B3"},
        {"rows=5 tabbing=visible", {Click(3), kTab, kDown, kTab, kTab, kBackTab}, "B1 A2 A3 B3 AFTER B3"},
        {"rows=4 tabbing=all", {kTab, kDown, kDown, kTab, kTab, kTab, kTab}, "A1 A2 A3 B3 A4 B4 AFTER"},
        {"rows=4 tabbing=all", {kTab, kPageDown, kBackTab, kBackTab, kBackTab}, "A1 A2 B1 A1 BEFORE"},
        {"rows=5 tabbing=word-wrap", {kTab, kDown, kTab, kTab}, "A1 A2 B2 AFTER"},
        {"rows=8", {kTab, kPageDown, kPageDown, kPageDown, kPageUp, kPageUp}, "A1 A4 A6 A6 A3 A1"},
        {"rows=8 page-step=2", {kTab, kPageDown, Click(8)}, "A1 A3 B5"},
        {"rows=5", {kTab, "ab", "cd"}, "A1 B1 A2"},
    };
    for (const auto& test : cases) {
        ConversedPanel form(PanelWithTable(test.repeat));
        EXPECT_EQ(FocusTrail(form, test.keys), test.trail) << test.repeat;
    }
}

TEST(RepeatInput, EachRowHasItsOwnValuesAndStates) {
    ConversedPanel form(PanelWithTable("rows=6"));
    form.values.set("<a1b1a2b2a3b3a4b4a5b5a6b6>");
    // The zero byte is added separately because a literal that began with it would end there as a
    // C string. Behind it come two states a row, and y keeps the focus out: row 2 is passed over,
    // as are row 4 and A5, so the second Down lands on B5.
    form.states.set(std::string(1, '\0') + "nnyynnyyynnn");

    EXPECT_EQ(FocusTrail(form, {kTab, kDown, kDown, "X"}), "A1 A3 B5 B5");
    EXPECT_EQ(form.values.text(), "<a1b1a2b2a3b3a4b4a5X5a6b6>");
    EXPECT_EQ(form.record.ended.id, 3);
    EXPECT_EQ(form.record.ended.occurrence, 5);
    EXPECT_EQ(form.record.endedTop, 2);

    // Field 8 is B in the third visible row, now B5. Its value takes the bytes 1 + 4 * 4 + 2 = 19
    // and 20, and a length of 20 ends with byte 19.
    form.field(2).panel().runtime().valueArea.length = 20;
    EXPECT_EQ(FieldValueAddress(form.field(8)).size(), 0u) << "half outside an area of known length";
    // With a top of 5 the visible rows are 6 to 8, and field 5 is in the second of them, row 7 of
    // a table of six.
    RepeatGroupOf(form.field(2)).layout().top = 5;
    EXPECT_EQ(OccurrenceAttribute(form.field(5), AttributeKind::State), kStateBeyondTable);
}

TEST(RepeatInput, TheProgramChoosesTheStartRowAndTheTop) {
    ConversedPanel form(PanelWithTable("rows=20"));
    // The steps share one form, so each starts from the top left by the one before. The table
    // scrolls no further than needed: row 9 gives top 6, row 8 is then visible already, and row 4
    // needs top 3. Row 99 is cut to 20. In the last step only the top is given, and the current
    // row 20 is drawn in to 13, the last one visible.
    const struct {
        int row;
        std::optional<int> top;
        int expectedRow, expectedTop;
    } steps[] = {{2, {}, 2, 0}, {9, {}, 9, 6},    {8, {}, 8, 6},
                 {4, {}, 4, 3}, {99, {}, 20, 17}, {0, 10, 13, 10}};
    for (const auto& step : steps) {
        form.record.next = {.id = 3, .occurrence = static_cast<std::int16_t>(step.row)};
        form.record.positioning = step.top ? StartPositioning::ScrollGroup : StartPositioning::None;
        // The -9 has no effect without ScrollGroup, and the runtime overwrites it with the top it
        // used.
        form.record.nextTop = static_cast<std::int16_t>(step.top.value_or(-9));
        form.converse({kEnter});
        EXPECT_EQ(form.record.ended.occurrence, step.expectedRow) << step.row;
        EXPECT_EQ(form.record.nextTop, step.expectedTop) << step.row;
    }
}

TEST(RepeatInput, AReturnOnExitNamesTheRowLeftAndTheRowReached) {
    ConversedPanel form(PanelWithTable("rows=5 down-columns", "return=on-exit"));
    form.record.next = {.id = 3, .occurrence = 2};
    // The conversation ends on Down itself, with the row left in ended and the row reached in
    // next.
    EXPECT_EQ(form.converse({kDown}), event::kRawKey);
    EXPECT_EQ(form.record.ended.occurrence, 2);
    EXPECT_EQ(form.record.next.id, 3);
    EXPECT_EQ(form.record.next.occurrence, 3);
}

TEST(RepeatInput, AThumbKeepsWhatWasTypedInItsRow) {
    ConversedPanel form(PanelWithTable("rows=5"));
    form.values.set("<a1b1a2b2a3b3a4b4a5b5>");
    // At 100 percent the top becomes 2, so field 2 changes from row 1 to row 3 in the middle of an
    // edit. The X has to be stored for row 1 before that happens.
    const auto dragThumb = support::Do([&] {
        MoveInRepeatGroup(RepeatGroupOf(form.field(2)), ActionCode::VerticalThumb, 100);
        Pending().fieldClick = 2;
        Pending().clickScrolled = true;
    });
    EXPECT_EQ(FocusTrail(form, {kTab, "X", dragThumb}), "A1 A1 A3");
    EXPECT_EQ(form.values.text(), "<X1b1a2b2a3b3a4b4a5b5>");
}

TEST(RepeatInput, NoNumbersInTheRecordLeadOutsideTheAreas) {
    ConversedPanel form(PanelWithTable("rows=6 tabbing=all"));
    form.states.set();
    PanelRuntimeData& areas = CurrentPanel().runtime();
    // With the lengths known, the runtime can tell when a computed address falls outside the
    // areas.
    areas.valueArea.length = form.values.text().size();
    areas.stateArea.length = form.states.text().size();

    const RepeatGroup group = RepeatGroupOf(form.field(2));
    const RepeatLayout sound = group.layout();
    const KeyCode keys[] = {kTab,   kBackTab, kUp,       kDown,         kLeft,
                            kRight, kPageUp,  kPageDown, kControlRight, 'x'};
    const int oddNumbers[] = {-32768, -2, -1, 0, 1, 2, 7, 300, 32767};
    // The fixed seed repeats the same sequence, so the round number in a failure message can be
    // looked into.
    std::mt19937 random(5);
    const auto oneOf = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    for (int round = 0; round < 300; ++round) {
        // Without this the damage would add up from round to round. Up to three words are then
        // overwritten, and the first word of the part is left alone.
        group.layout() = sound;
        const WordList words(group.record().part(Part::Numbers));
        for (int count = 0; count < 3; ++count)
            words.set(1 + random() % (words.size() - 1), oneOf(oddNumbers));
        form.record.next = {.id = 2, .occurrence = static_cast<std::int16_t>(oneOf(oddNumbers))};

        support::Script script;
        for (int count = 0; count < 8; ++count) script.push_back(oneOf(keys));
        script.push_back(kEnter);
        // Getting Enter back shows that no odd number ended the conversation early.
        ASSERT_EQ(form.converse(script), kEnter) << round;
    }
}

TEST(RepeatInput, InitialValuesBelongToTableRows) {
    ConversedPanel form(R"(panel P size=40x12 keys=Enter
        repeat 2,0 size=30x2 rows=5
          entry 2,0 length=3 row-values=one,two
          entry 2,5 length=1 row-values=a,b,c
        end
        end)");
    const auto shown = [&] {
        std::string values;
        for (const Field field : FieldsOf(CurrentPanel()))
            values.append(GetRepeatInitialValue(field)).append("|");
        return values;
    };
    EXPECT_EQ(shown(), "one|a|two|b|");
    // The two visible rows are now 3 and 4. Only the second entry has a third value, so c is all
    // that remains.
    RepeatGroupOf(form.field(1)).layout().top = 2;
    EXPECT_EQ(shown(), "|c|||");
}

}  // namespace
}  // namespace runtime
