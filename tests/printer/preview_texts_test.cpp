// The preview's texts, as a text file changes them, and the names of its copies of panels.
#include "printer/preview/preview_texts.h"

#include <gtest/gtest.h>

#include "printer/preview/preview_find.h"
#include "printer/preview/snapshot_file.h"

namespace printer {
namespace {

// Checks how the preview reads its numbered texts, cuts tips, names its copies of panels and picks
// the next match of a search. The search test works on state that lives outside it, so it starts
// and ends with ResetFind, and each pass begins with BeginSearchPass before texts are noted.
TEST(PreviewTexts, LinesOfTheTextFileReplaceTheTextsTheyNumber) {
    // A line is a number of three digits and its text, ended by CR, LF or both. "02short" has no
    // such number and changes nothing; the ">" after 900 sets maximised and is not part of the
    // title.
    const PreviewTexts texts =
        PreviewTexts::Parse("021N/A\r\n900>Vorschau\n904Drucken?\r999unknown\n02short\n041\r\n");
    EXPECT_EQ(texts[PreviewText::GetAllPages], kLeftOut);
    EXPECT_EQ(texts[PreviewText::WindowTitle], "Vorschau");
    EXPECT_TRUE(texts.maximised);
    EXPECT_EQ(texts[PreviewText::PrintQuestion], "Drucken?");
    EXPECT_EQ(texts[PreviewText::NextPage], "") << "a number with nothing after it";
    EXPECT_EQ(texts[PreviewText::FileMenu], "~File") << "untouched";
    EXPECT_EQ(texts[PreviewText::NotFound], "String not found");
    EXPECT_FALSE(PreviewTexts::Parse("").maximised);
    EXPECT_EQ(PreviewTexts::Parse(std::string(2000, ' ') + "\n903Late")[PreviewText::ExitTitle],
              "Exit preview")
        << "only the first 2000 bytes are read";
}

TEST(PreviewTexts, ATipIsTheTextWithoutMarksUpToTwoBlanks) {
    EXPECT_EQ(TipOf("~Next page  ^PgDn"), "Next page");
    EXPECT_EQ(TipOf("E~xit preview"), "Exit preview");
    EXPECT_EQ(TipOf("~Find...  F3"), "Find...");
}

TEST(PreviewSnapshots, EveryCopyOfAJobHasANameOfItsOwn) {
    int beyond = 0;
    // Both numbers fit three digits here. 1000 does not, so that name comes from the counter,
    // which goes from 0 to 2 over the last two calls.
    EXPECT_EQ(SnapshotName(1, 1, beyond), runtime::Name("$$001001"));
    EXPECT_EQ(SnapshotName(999, 100, beyond), runtime::Name("$$999100"));
    EXPECT_EQ(SnapshotName(1000, 1, beyond), runtime::Name("$#000000"));
    EXPECT_EQ(SnapshotName(1001, 1, beyond), runtime::Name("$#000001"));
    EXPECT_EQ(beyond, 2);
}

TEST(PreviewFind, TheFirstTextOfEachKindAfterTheLastMatchIsTheCandidate) {
    ResetFind();
    StartSearch("total  ");
    BeginSearchPass();
    NoteStaticText({0, 1}, "Sum");
    NoteStaticText({3, 2}, "the TOTAL, and a total");
    NoteStaticText({1, 0}, "Total");
    NoteFieldText({3, 1}, "subtotal");
    // "subtotal" at column 1 matches 3 letters in, at column 4; the static text at column 2
    // matches at 2 + 4 = 6. The "Total" of row 1 does not count, as a static match was noted
    // before it.
    EXPECT_EQ(SearchPassCandidate(), (FoundCell{3, 4})) << "the field's match lies before the static's";

    SetFoundPosition(FoundCell{3, 6});
    BeginSearchPass();
    NoteFieldText({3, 1}, "subtotal");
    NoteStaticText({3, 2}, "the TOTAL, and a total");
    // The field's match at column 4 now lies before the last one at 6, and the static's second
    // "total" begins at 2 + 17 = 19.
    EXPECT_EQ(SearchPassCandidate(), (FoundCell{3, 19})) << "after the match found before";

    SetFindState(FindState::Requested);
    BeginSearchPass();
    NoteStaticText({5, 0}, "total");
    EXPECT_EQ(SearchPassCandidate(), std::nullopt) << "only while searching";
    ResetFind();
}

}  // namespace
}  // namespace printer
