/*
 * Sends scripted keys to entry fields and checks the program's areas, the shown text, the caret
 * and the messages. A script runs through ConversedPanel.converse until a key ends it. Do steps
 * placed between the keys see the state that the keys before them have left, which matters because
 * a field shows its text differently while it is being edited. Most tests start from stored bytes
 * and compare the same area afterwards.
 */
#include <gtest/gtest.h>

#include "runtime/fields/editing/pending_edit.h"
#include "tests/runtime/input/form.h"

namespace runtime {
namespace {

using support::ConversedPanel;
using support::Do;

// The step runs later than this call, so it must hold copies of both arguments; a reference to a
// temporary text would be dangling by then.
support::UserInput ExpectCaret(const std::string& before, CursorShape shape) {
    return Do([=] {
        EXPECT_EQ(support::TheScreen().beforeCaret, before);
        EXPECT_EQ(support::TheScreen().caretShape, shape);
    });
}

TEST(EntryEditor, KeysReachTheProgramsArea) {
    const std::string twoFields = "\nentry 2,1 length=3";
    // Cursor bar starts by inserting: x gives xab, Insert switches to overwriting, and y gives
    // xyb. Underline starts by overwriting: x gives xb, Insert switches to inserting, and y gives
    // xyb as well. With case=upper the third letter fills the field, so d falls into the next one,
    // whereas no-skip drops it. In the one-stop group the arrows cross between the entries: x
    // lands in the second and c back in the first.
    const struct {
        std::string items;
        std::string before;
        support::Script keys;
        std::string after;
    } examples[] = {
        {"entry 1,1 length=3 case=upper" + twoFields, "", {"abcd"}, "ABCd  "},
        {"entry 1,1 length=3 usage=no-skip" + twoFields, "", {"abcd"}, "abc   "},
        {"entry 1,1 length=3 protection=protected required" + twoFields,
         "a",
         {"x", key::kDelete, key::kRight, key::kBackspace, key::kTab, "y"},
         "a  y  "},
        {"entry 1,1 length=4 usage=multi-line", "abcd", {key::kRight, "x", key::kDelete}, "abcd"},
        {"entry 1,1 length=4 cursor=bar", "ab", {"x", key::kInsert, "y"}, "xyb "},
        {"entry 1,1 length=4 cursor=underline", "ab", {"x", key::kInsert, "y"}, "xyb "},
        {"entry 1,1 length=4 blank-first", "abcd", {"x"}, "x   "},
        {"entry 1,1 length=4 blank-first", "abcd", {key::kRight, "x"}, "axcd"},
        {"entry 1,1 length=6", "abcdef", {support::ClickAt({1, 4}), "x"}, "abcxef"},
        {"entry 1,1 length=4 justify=right", "  ab", {"c"}, " abc"},
        {"entry 1,1 numeric picture=ZZ9.99", "01250", {"7"}, "00700"},
        {"group 0,0 \"\" size=20x4 one-stop\nentry 1,1 length=3" + twoFields + "\nend",
         "ab",
         {key::kEnd, key::kRight, "x", key::kLeft, key::kLeft, "c"},
         "abcx  "},
    };
    // The copy lets Enter be added to the keys of a const example.
    for (auto example : examples) {
        ConversedPanel form(Form(example.items));
        form.values.set(example.before);
        example.keys.push_back(key::kEnter);
        EXPECT_EQ(form.converse(example.keys), key::kEnter) << example.items;
        EXPECT_EQ(form.values.text(), example.after) << example.items;
    }
    EXPECT_TRUE(support::ShownMessages().empty());
}

TEST(EntryEditor, StaysInAFieldWhoseTextIsRefused) {
    ConversedPanel form(
        Form("entry 1,1 numeric picture=ZZ9 range=010,099 usage=no-skip\nentry 2,1 length=2"));
    form.values.set("050");
    // The x is refused at once as not numeric. The 5 is taken, but Tab finds it below 010 and
    // stays, leaving it unformatted. The next digits start afresh, and 42 leaves the field as "
    // 42".
    form.converse(
        {"x5", key::kTab, ExpectShown(1, "5"), "42", key::kTab, ExpectShown(1, " 42"), key::kEnter});

    EXPECT_EQ(form.values.text(), "042  ");
    EXPECT_EQ(support::ShownMessages(), (std::vector<std::string>{"Input error: Input must be numeric",
                                                                  "Input error: Input is out of range"}));
}

TEST(EntryEditor, CancellingARightAlignedNumberLeavesTheProgramsValue) {
    ConversedPanel form(Form("entry 1,1 numeric picture=ZZ9.99 justify=right blank-if-zero"), "PLDDEC=4");
    form.values.set("00000");
    // While the field is edited a zero shows as 0.00 despite blank-if-zero. Once Escape has ended
    // the editing, the stored zero shows as an empty text again.
    form.converse({ExpectShown(1, "0.00"), "12", ExpectShown(1, "12.00"), key::kEscape});

    EXPECT_EQ(form.values.text(), "00000");
    EXPECT_EQ(support::ShownText(1), "");
}

TEST(EntryEditor, ReturnsOnExitAsProgramControlSays) {
    ConversedPanel form(Form("entry 1,1 length=3 return=if-modified\nentry 2,1 length=3 return=on-exit"));

    // The first Tab passes the unchanged if-modified field without returning; the second leaves
    // the on-exit field, which returns even when nothing was typed.
    EXPECT_EQ(form.converse({key::kTab, key::kTab}), event::kRawKey);
    EXPECT_EQ(form.record.ended.id, 2);
    EXPECT_EQ(form.control.modified, YesNo::Default);

    // The changed text now makes field 1 return. The result tells only that a key ended the field;
    // which key it was stands in eventValue.
    EXPECT_EQ(form.converse({"a", key::kTab}), event::kRawKey);
    EXPECT_EQ(form.record.ended.id, 1);
    EXPECT_EQ(form.record.eventValue, key::kTab);
    EXPECT_EQ(form.control.modified, YesNo::Yes);
}

TEST(EntryEditor, ScrollsToKeepTheCaretInView) {
    ConversedPanel form(Form("entry 1,1 length=10 width=4 cursor=bar"));
    // Six typed characters do not fit into four cells, so the text starts at d and leaves the last
    // cell to the caret. ShownText gives the text from the first visible character on, without
    // cutting it at the width, which is why Home brings back all six.
    form.converse({"abcdef", ExpectShown(1, "def"), ExpectCaret("def", CursorShape::VerticalBar),
                   key::kInsert, key::kHome, ExpectShown(1, "abcdef"), ExpectCaret("", CursorShape::Block),
                   key::kEnd, key::kEnter});
    EXPECT_EQ(support::ShownText(1), "abcdef");
}

TEST(EntryEditor, RepaintShowsTheTypedTextInTheFocusColourAndKeepsASecret) {
    ConversedPanel form(Form("entry 1,1 length=6 protection=secure color=2 focus-color=3"));
    // Painting the window and then the entry in mid-editing must not fall back to the stored text,
    // the normal colour 2 or the readable characters.
    const auto repaint = Do([] {
        support::LinkedRuntime().call(FunctionCode::DisplayWindow);
        RepaintCurrentEntry();
        EXPECT_EQ(support::DrawnFor(1).look.color, 3);
        EXPECT_EQ(support::TheScreen().beforeCaret, "***");
    });
    form.converse({"abc", repaint, ExpectShown(1, "***"), key::kEnter});

    EXPECT_EQ(form.values.text(), "abc   ");
    EXPECT_EQ(support::DrawnFor(1).look.color, 2);
}

TEST(EntryEditor, PagingARepeatGroupLeavesTypedTextInItsOwnRow) {
    ConversedPanel form(Form("repeat 1,1 size=6x2 rows=4\nentry 1,1 length=3\nend"));
    form.values.set("aaabbbcccddd");
    // Two of the four rows are visible, so Page Down goes from row 1 to row 3, where y replaces
    // the first c. The typed x must be stored in row 1 before the rows scroll.
    form.converse({"x", key::kPageDown, "y", key::kEnter});
    EXPECT_EQ(form.values.text(), "xaabbbyccddd");
}

}  // namespace
}  // namespace runtime
