/*
 * Checks word wrapping at two levels. The WrappedText tests call wrapLastWord and pullBackWords
 * directly on rows of text. The WordWrap tests type into a panel whose repeat group forms one
 * wrapped text, and compare the program's area after F2. In both, text may move between rows but
 * may not be lost, even when the last row is full.
 */
#include <gtest/gtest.h>

#include "runtime/fields/editing/wrapped_text.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "tests/runtime/support/conversed_panel.h"

namespace runtime {
namespace {

using Rows = std::vector<std::string>;

// Must match the length of the entry in kNotes, since AreaOf lays out the rows by it.
constexpr std::size_t kRowLength = 10;
const std::string kMark(1, kParagraphMark);

TEST(WrappedText, CarriesWordsOnAndNeverOutOfTheLastRow) {
    // The number moved counts the characters carried to the next row, a paragraph mark included:
    // "bb" with its mark gives 3. It is 0 when there is nothing to carry, and empty when the last
    // row would overflow, in which case the rows stay as they were. A row that begins with a null
    // counts as empty, whatever follows.
    const struct {
        Rows before;
        std::optional<int> moved;
        Rows after;
    } examples[] = {
        {{"aaa bbb cc", "dd"}, 2, {"aaa bbb", "cc dd"}},
        {{"aa bbbbbbb", "c d e f", "gg"}, 7, {"aa", "bbbbbbb c", "d e f gg"}},
        {{"aaaaaaa bb", "cccccccccc", ""}, 2, {"aaaaaaa", "bb", "cccccccccc"}},
        {{"aaaaaa bb" + kMark, "cc", ""}, 3, {"aaaaaa", "bb" + kMark, "cc"}},
        {{"aaaaaaa bb", std::string("\0junk", 5)}, 2, {"aaaaaaa", "bb"}},
        {{"aaaaaaaaaa", "b"}, 0, {"aaaaaaaaaa", "b"}},
        {{"aaa bbb", "c"}, 0, {"aaa bbb", "c"}},
        {{"aaaaaaa bb"}, {}, {"aaaaaaa bb"}},
        {{"aaaaaaa bb", "cccc dddd"}, {}, {"aaaaaaa bb", "cccc dddd"}},
        {{"aaaaaa bb" + kMark, "", "z"}, {}, {"aaaaaa bb" + kMark, "", "z"}},
    };
    for (const auto& example : examples) {
        WrappedText text(example.before, kRowLength);
        EXPECT_EQ(text.wrapLastWord(), example.moved) << example.before[0];
        EXPECT_EQ(text.rows(), example.after);
    }
}

TEST(WrappedText, PullsWordsBackWithinAParagraph) {
    // In the first pair "aaa bb ccc" fills exactly ten places. In the second, bb uses up its row,
    // so the rows below close up; cc is not pulled too, though it would fit. Words are not pulled
    // across a paragraph mark.
    const std::pair<Rows, Rows> examples[] = {
        {{"aaa", "bb ccc ddd", "ee fffffff"}, {"aaa bb ccc", "ddd ee", "fffffff"}},
        {{"aaa", "bb", "cc", "dd"}, {"aaa bb", "cc", "dd", ""}},
        {{"", "bb", "cc"}, {"bb", "cc", ""}},
        {{"aaaaaaa", "bbb", "c"}, {"aaaaaaa", "bbb", "c"}},
        {{"a" + kMark, "b"}, {"a" + kMark, "b"}},
    };
    for (const auto& [before, after] : examples) {
        WrappedText text(before, kRowLength);
        text.pullBackWords();
        EXPECT_EQ(text.rows(), after);
    }
}

// Four rows are stored but two are visible, so longer texts have to scroll.
constexpr char kNotes[] = R"(
    panel NOTES size=30x6 keys=F2,Enter cursor=bar
      repeat 1,1 size=12x2 rows=4 tabbing=word-wrap
        entry 1,1 length=10
      end
    end)";
constexpr KeyCode kF2 = key::kF1 + 1;

// Rows that are not given count as blanks, up to the four rows of the panel's area.
std::string AreaOf(const Rows& rows) {
    std::string area;
    for (const std::string& row : rows) area += Fitted(row, kRowLength);
    return Fitted(area, 4 * kRowLength);
}

void CheckEditing(const Rows& before, support::Script keys, const Rows& after,
                  std::string_view options = "") {
    support::ConversedPanel notes(kNotes, options);
    notes.values.set(AreaOf(before));
    // F2 ends the conversation because Enter splits a paragraph here.
    keys.push_back(kF2);
    notes.converse(keys);
    EXPECT_EQ(notes.values.text(), AreaOf(after));
}

TEST(WordWrap, TypedTextFlowsThroughRowsThatScroll) {
    CheckEditing({}, {"the quick brown foxes jump"}, {"the quick", "brown", "foxes", "jump"});
    CheckEditing({"aaa bbb cc", "dd"}, {"xy"}, {"xyaaa bbb", "cc dd"});
    CheckEditing({"aaa bbb cc"}, {key::kEnd, key::kLeft, "xy"}, {"aaa bbb", "cxyc"});
    CheckEditing({"aaaa bbb", "cc dd"}, {key::kDelete}, {"aaa bbb cc", "dd"});
    // Backspace at the start of a row removes the mark before it and joins the two paragraphs.
    CheckEditing({"aa" + kMark, "bb", "cc"}, {key::kDown, key::kBackspace}, {"aa bb", "cc"});
    CheckEditing({"aa"}, {key::kBackspace}, {"aa"});
    CheckEditing({"aabb", "cc"}, {key::kRight, key::kRight, key::kEnter, "x"}, {"aa" + kMark, "xbb", "cc"});
}

TEST(WordWrap, RefusesAKeyThatWouldLoseText) {
    // The x makes the first row eleven characters long, and the carried words would in the end
    // push text out of the last row.
    const Rows full{"aaa bbb cc", "dddd eeee", "ffff gggg", "hhhh iiiii"};
    CheckEditing(full, {"x"}, full);
    CheckEditing(full, {key::kRight, key::kEnter}, full);
    CheckEditing(full, {key::kDown, key::kDown, key::kDown, "x", key::kEnter}, full);
    // There are free rows below, but a single word longer than a row has no place to break.
    CheckEditing({"aaaaaaaaaa"}, {"x"}, {"aaaaaaaaaa"});
}

TEST(WordWrap, ParagraphMarksOutlastTheTranslationOfCharacterSets) {
    // Only the letter is translated, from \xE9 to \x82; both the stored mark and the new one keep
    // their code.
    CheckEditing({"a" + kMark, "b"}, {"\xE9", key::kEnter}, {"\x82" + kMark, "a" + kMark, "b"}, "PLDIBM=1");
}

}  // namespace
}  // namespace runtime
