/*
 * Plays keys and clicks on a group of check boxes or radio buttons that stands between two
 * entries, and compares the path of the focus with the expected names. PanelWithGroup supplies the
 * panel and FocusTrail records the focus after each step, so the starting field is not in the
 * trail. Conversations on one form build on each other: each goes on from the field where the one
 * before ended, unless the record names another.
 */
#include <gtest/gtest.h>

#include "tests/runtime/groups/focus_trail.h"

namespace runtime {
namespace {

using namespace key;
using support::Click;
using support::ConversedPanel;
using support::FocusTrail;

/// The group's members have the ids from 2 on.
std::string PanelWithGroup(const std::string& group, const std::string& members,
                           const std::string& panel = "") {
    // With the four boxes below, BEFORE has id 1, the boxes 2 to 5 and AFTER 6, which is the field
    // that Click(6) hits.
    return "panel P size=40x12 keys=Enter " + panel +
           "\n entry 0,0 name=BEFORE length=1\n group 1,0 \"\" size=30x6 " + group + "\n" + members +
           "end\n entry 9,0 name=AFTER length=1\n end\n";
}

const std::string kBoxes = R"(
    check 2,1 "A" name=A
    check 3,1 "B" name=B protection=greyed
    check 4,1 "~C" name=C
    check 5,1 "D" name=D
)";

TEST(GroupInput, TabAndArrowsPassWhatCannotTakeTheFocus) {
    // B is greyed and skipped throughout. In a one-stop group Tab leaves at once, while the arrows
    // go round inside it: Left from A wraps to D.
    const struct {
        std::string group, panel;
        support::Script keys;
        std::string trail;
    } cases[] = {
        {"", "", {kTab, kTab, kTab, kTab, kTab, kBackTab, kBackTab}, "A C D AFTER BEFORE AFTER D"},
        {"", "cursor-wrap=no", {kBackTab, Click(6), kTab}, "BEFORE AFTER AFTER"},
        {"one-stop", "", {kTab, kTab, kBackTab, kRight, kBackTab}, "A AFTER A C BEFORE"},
        {"one-stop", "", {kTab, kLeft, kUp, kUp, kDown, kDown, kDown}, "A D C A C D A"},
    };
    for (const auto& test : cases) {
        ConversedPanel form(PanelWithGroup(test.group, kBoxes, test.panel));
        EXPECT_EQ(FocusTrail(form, test.keys), test.trail);
    }
}

TEST(GroupInput, AnAutoSelectGroupSelectsTheMemberWithTheFocus) {
    ConversedPanel form(PanelWithGroup("select=auto one-stop", R"(
        radio 2,1 "Road" name=ROAD values=R
        radio 3,1 "Air" name=AIR values=A
        radio 4,1 "Sea" name=SEA values=S return=if-selected
    )"));
    // The middle byte is the value shared by the three radio buttons, the outer two belong to the
    // entries. Tab therefore enters at AIR, whose value is A, and that alone does not count as a
    // modification.
    form.values.set(" A ");
    EXPECT_EQ(FocusTrail(form, {kTab}), "AIR") << "the program's choice has the focus";
    EXPECT_EQ(form.control.modified, YesNo::Default);

    form.selections.set();
    EXPECT_EQ(FocusTrail(form, {kUp}), "ROAD");
    EXPECT_EQ(form.values.text(), " R ");
    // Selections hold one byte for each field in id order, so the members start at index 1, behind
    // BEFORE.
    EXPECT_EQ(form.selections.text().substr(1, 3), "ynn");
    EXPECT_EQ(form.control.modified, YesNo::Yes);

    // Up from ROAD wraps round to SEA, whose return=if-selected ends the conversation before Enter
    // is reached.
    EXPECT_EQ(form.converse({kUp}), event::kSelectionChanged);
    EXPECT_EQ(form.values.text(), " S ");
    EXPECT_EQ(form.record.ended.id, 4);

    form.record.next = {.id = 1};
    EXPECT_EQ(FocusTrail(form, {Click(3)}), "AIR") << "a click beats the program's choice";
    EXPECT_EQ(form.values.text(), " A ");
}

TEST(GroupInput, ASingleSelectGroupKeepsOneMemberSelected) {
    ConversedPanel form(PanelWithGroup("select=single", kBoxes));
    form.selections.set();
    const auto selected = [&] { return form.selections.text().substr(1, 4); };

    EXPECT_EQ(FocusTrail(form, {kTab, kSpace, kTab}), "A A C");
    EXPECT_EQ(selected(), "ynnn");
    // The second space must not clear D, as the group would then have no member selected.
    EXPECT_EQ(FocusTrail(form, {kTab, kSpace, kSpace}), "D D D");
    EXPECT_EQ(selected(), "nnny");
    EXPECT_EQ(FocusTrail(form, {"c"}), "C") << "by its mnemonic";
    EXPECT_EQ(selected(), "nnyn");
}

}  // namespace
}  // namespace runtime
