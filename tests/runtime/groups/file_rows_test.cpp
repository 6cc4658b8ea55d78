/*
 * Pages and edits text files in repeat groups and checks the lines shown, the limits of scrolling
 * and the row count left in the layout. Viewer and PanelOf write the panel source, a conversation
 * plays the keys, and Shown and Rows read the result. Those two go by the current panel, not by
 * the form object.
 */
#include "runtime/core/repeat/file_rows.h"

#include <gtest/gtest.h>

#include "tests/runtime/groups/focus_trail.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using namespace key;
using support::ConversedPanel;
using support::PutFile;

/// Shows three lines, six characters of each.
std::string Viewer(int row, const std::string& file) {
    return "repeat " + std::to_string(row) + ",0 size=30x3 rows=3 file=" + file + "\n entry " +
           std::to_string(row) + ",0 length=6\n end\n";
}

std::string PanelOf(const std::string& viewers) {
    return "panel P size=40x20 keys=Enter\n" + viewers + "end";
}

// Trimming drops the padding of the entries, so three empty rows read as "|||".
std::string Shown(std::int16_t group = 1) {
    std::string lines;
    for (const Field field : FieldsOf(RepeatGroup(CurrentPanel(), group))) {
        lines.append(common::Trimmed(common::AsText(FieldValueAddress(field)))).append("|");
    }
    return lines;
}

int Rows() {
    return RepeatGroup(CurrentPanel(), 1).layout().rows;
}

TEST(FileRows, AFilePagesToItsEndAndBack) {
    // More lines than are guessed at first, and some that are longer than a block of the file.
    constexpr int kLines = 1250;
    std::string text;
    for (int line = 1; line <= kLines; ++line) {
        text += std::to_string(line) + std::string(line % 97 == 0 ? 2500 : line % 7, ' ') +
                (line % 2 ? "\r\n" : "\n");
    }
    PutFile("long.txt", text);
    ConversedPanel form(PanelOf(Viewer(0, "long.txt")));

    support::Script script;
    const auto pageTo = [&](KeyCode key, int top) {
        std::string expected;
        for (int line = top + 1; line <= top + 3; ++line) expected += std::to_string(line) + "|";
        // The expected text is captured by value because the check runs during converse, after
        // this lambda has returned.
        script.insert(script.end(), {key, support::Do([=] { ASSERT_EQ(Shown(), expected); })});
    };
    // The top is capped at 1247 while the loop runs on to 1254, so the last presses must leave the
    // page where it is.
    for (int top = 3; top < kLines + 6; top += 3) pageTo(kPageDown, std::min(top, kLines - 3));
    for (int top = kLines - 6; top > -6; top -= 3) pageTo(kPageUp, std::max(top, 0));
    script.push_back(kEnter);
    form.converse(script);
    EXPECT_EQ(Rows(), kLines);
}

TEST(FileRows, ShortOddAndMissingFiles) {
    // A form feed ends a line too, so the second text has five rows, counting the empty one and
    // the unterminated last. A missing file keeps the three rows of the definition, whereas an
    // empty file sets the count to 0.
    const struct {
        std::optional<std::string> text;
        std::string firstPage, lastPage;
        int rows;
    } cases[] = {
        {"one\r\ntwo\r\n", "one|two||", "one|two||", 2},
        {"a\fb\n\nlonger than a row\nno end", "a|b||", "|longer|no end|", 5},
        {"1\n2\n3\n", "1|2|3|", "1|2|3|", 3},
        {"", "|||", "|||", 0},
        {std::nullopt, "|||", "|||", 3},
    };
    for (const auto& test : cases) {
        if (test.text) PutFile("a.txt", *test.text);
        ConversedPanel form(PanelOf(Viewer(0, test.text ? "a.txt" : "missing.txt")));
        form.display();
        EXPECT_EQ(Shown(), test.firstPage);
        form.converse({kPageDown, kPageDown, kDown, kDown, kDown, kEnter});
        EXPECT_EQ(Shown(), test.lastPage);
        EXPECT_EQ(Rows(), test.rows);
    }
}

TEST(FileRows, TwoGroupsShareTheOpenFileAndAThirdTakesNoSlot) {
    PutFile("a.txt", "a1\na2\na3\na4\na5\n");
    PutFile("b.txt", "b1\nb2\nb3\nb4\n");
    ConversedPanel form(PanelOf(Viewer(0, "a.txt") + Viewer(5, "b.txt") + Viewer(10, "b.txt")));

    // Three Downs reach a4 and scroll group 1 by one row, then Tab leaves for group 2.
    form.converse({kDown, kDown, kDown, kTab, kPageDown, kEnter});
    EXPECT_EQ(Shown(2), "b2|b3|b4|");
    EXPECT_EQ(Shown(3), "|||");
    form.converse({kBackTab, kDown, "Y", kEnter});
    EXPECT_EQ(Shown(1), "a3|a4|Y5|");
    // The typed Y shows in the row but is not written to the file.
    EXPECT_EQ(support::FileContents("a.txt"), "a1\na2\na3\na4\na5\n");
}

}  // namespace
}  // namespace runtime
