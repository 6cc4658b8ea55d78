/*
 * Follows values between the program's areas, the entries that the library keeps, and the screen.
 * Most tests compile a small panel through `PanelWith`, fill the areas, display or converse, and
 * then compare both the areas and the scripted controls. The areas hold the fields one after
 * another without separators, so the expected strings are read by the fields' lengths. The later
 * tests do the same for selection bytes, state letters, drawing and lists of paths.
 */
#include "runtime/fields/values/field_values.h"

#include <gtest/gtest.h>

#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/selections.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_screen.h"

namespace runtime {
namespace {

using display::ControlState;
using support::ControlOf;
using support::ConversedPanel;
using support::DrawnFor;
using support::ShownText;

// The switches go on the panel's own line, before the fields.
std::string PanelWith(const std::string& fields, const std::string& switches = "") {
    return "panel P size=60x20 keys=Enter " + switches + '\n' + fields + "\nend";
}

std::string LowValues(std::size_t count) {
    return std::string(count, '\0');
}

/// The first amount starts as -10, and the second is typed.
void ExpectAmounts(std::string_view options, const std::string& inProgram) {
    // Only the second entry accepts input, so the typed amount goes there. In the area the three
    // amounts stand side by side: "1p", "12345p" and "00" are -10, -1234.50 and 0, without decimal
    // point or comma. The sign shares the last digit's byte, except with `PLDSGN=1`, which gives
    // each sign a byte of its own.
    ConversedPanel form(PanelWith("entry 1,1 numeric picture=Z9- value=-10 protection=display\n"
                                  "entry 2,1 numeric picture=\"Z,ZZ9.99-\"\n"
                                  "entry 3,1 numeric picture=Z9- protection=display"),
                        options);
    // Low values mean that the program has set nothing yet, so the first entry takes its -10 from
    // the panel.
    form.values.set(LowValues(inProgram.size()));
    form.converse({"1234.5-", key::kEnter});
    EXPECT_EQ(ShownText(1), "10-");
    EXPECT_EQ(ShownText(2), "1,234.50-");
    EXPECT_EQ(form.values.text(), inProgram);
}

TEST(FieldValues, AmountsReachTheProgramWithTheUsualSign) {
    ExpectAmounts("", "1p12345p00");
}

TEST(FieldValues, AmountsReachTheProgramWithSignLetters) {
    ExpectAmounts("PLDEBC=1", "1}12345}00");
}

TEST(FieldValues, AmountsReachTheProgramWithSeparateSigns) {
    ExpectAmounts("PLDSGN=1", "10-123450-00+");
}

TEST(FieldValues, LowValuesAreInitialisedInPlace) {
    // From the seventh character on this is the year, which the `YYYY` case expects.
    const std::string today = FormatTodayDate();
    // Without a value of its own, a number becomes zeros, a combo box takes its first item, and a
    // check button its second value. In the table, the rows -20 and 3 give "2p" and "03", and the
    // third row, which has no value, gives "00".
    const struct {
        std::string field;
        std::string switches;
        std::string inProgram;
    } cases[] = {
        {"entry 1,1 numeric picture=9(5)", "", "00000"},
        {"entry 1,1 numeric picture=9(5) initialize=no", "", "     "},
        {"entry 1,1 numeric picture=ZZ9.99 value=1.5", "format-numerics=no", "  1.50"},
        {"edit 1,1 length=5 value=abc", "", "abc  "},
        {"entry 1,1 date picture=YYYY value=today", "", today.substr(6)},
        {"combo 1,1 items=ab,cd program-length=4", "", "ab" + LowValues(2)},
        {"check 1,1 \"x\" values=Y,N", "", "N"},
        {"check 1,1 \"x\" values=Y,N value=Y", "", "Y"},
        {"repeat 1,1 size=9x3 rows=3\n entry 1,1 numeric picture=Z9- row-values=-20,3\n end", "", "2p0300"},
    };
    for (const auto& [field, switches, inProgram] : cases) {
        ConversedPanel form(PanelWith(field, switches));
        // As many null bytes as the expected result, so what is left alone shows as null, like the
        // last two bytes of the combo box.
        form.values.set(LowValues(inProgram.size()));
        form.display();
        EXPECT_EQ(form.values.text(), inProgram) << field;
    }
}

TEST(FieldValues, AProgramMayHoldNumbersAsTheyAreShown) {
    ConversedPanel form(PanelWith("entry 1,1 numeric picture=\"Z,ZZ9.99-\"", "format-numerics=no"));
    // With `format-numerics=no` the area holds the edited text itself, so all three checks see the
    // same "1,234.50-".
    StoreInputValue(form.field(1), "1234.5-");
    EXPECT_EQ(FormatFieldValue(form.field(1)), "1,234.50-");
    EXPECT_EQ(form.values.text(), "1,234.50-");
    EXPECT_EQ(FormatForDisplay(form.field(1)), "1,234.50-");
}

TEST(FieldValues, EntriesGrowWithTheirValuesAndLeaveOthersAlone) {
    ConversedPanel form(PanelWith("entry 1,1 length=5\n entry 2,1 length=5\n entry 3,1 length=5"));
    const std::string longValue(3000, 'x');
    SetValueEntry(form.field(1), "one");
    // Keeps a color for a field that has no value yet; the value that comes later must not lose
    // it.
    KeepColor(form.field(2), 12);
    SetValueEntry(form.field(3), "three");
    // Grows from 3 to 3000 characters while entries of other fields exist, which must keep their
    // contents.
    SetValueEntry(form.field(1), longValue);
    SetValueEntry(form.field(2), "two");

    EXPECT_EQ(FindValueEntry(form.field(1)), longValue);
    EXPECT_EQ(FindValueEntry(form.field(2)), "two");
    EXPECT_EQ(KeptColorOf(form.field(2)), 12);
    EXPECT_EQ(FindValueEntry(form.field(3)), "three");
}

TEST(FieldValues, BetweenConversationsOnlyKeptValuesAreShown) {
    ConversedPanel form(PanelWith("entry 1,1 length=4\n entry 2,1 length=4"), "PLDSAV=2 PLDIBM=1");
    SetValueMode({ValueFlag::AreasOnlyInConversation});
    // Color 5 is for the first field, and the state `s` masks the second. The display below keeps
    // all three areas' contents.
    form.values.set("caf\x82pass");
    form.colors.set("\x05");
    form.states.set(" s");
    form.display();

    // Outside a conversation these changes must go unseen: the kept text, color and masking are
    // shown.
    form.values.set("gonegone");
    form.colors.set();
    form.states.set();
    DisplayFieldValue(form.field(1));
    DisplayFieldValue(form.field(2));
    EXPECT_EQ(ShownText(1), "caf\xE9");
    EXPECT_EQ(DrawnFor(1).look.color, 5);
    EXPECT_EQ(ShownText(2), "****");
}

TEST(FieldValues, DrawingLeavesTheProgramsCharactersAsTheyAre) {
    ConversedPanel form(PanelWith("entry 1,1 length=3 usage=multi-line\n edit 2,1 length=3 usage=multi-line\n"
                                  "entry 3,1 length=2"),
                        "PLDIBM=1");
    // Two fields of three bytes and one of two. In the first two, \xC4 is shown as a blank and
    // \x82 as \xE9. The third starts with \xFF and is not displayed at all.
    const std::string values = "\x82\xC4z\x82\xC4z\xFFz";
    form.values.set(values);
    form.display();
    EXPECT_EQ(ShownText(1), "\xE9 z");
    EXPECT_EQ(ShownText(2), "\xE9 z");
    EXPECT_FALSE(form.field(3).state().has(FieldState::Displayed));
    // The conversion is done on a copy, so the program gets its own bytes back.
    EXPECT_EQ(form.values.text(), values);
}

TEST(Selections, BytesAndValuesAreBroughtIntoLine) {
    ConversedPanel form(PanelWith("check 0,0 \"x\"\n list 1,1 items=one,two,six\n check 9,0 \"y\""));
    form.values.set("Y   N");
    // One byte for the first check button, three for the list's items and one for the last button.
    // The list's `y` fills its blank value with "two", and the last `y` turns the N into Y.
    form.selections.set("nxyny");
    form.display();
    EXPECT_EQ(form.values.text(), "YtwoY");
    EXPECT_EQ(form.selections.text(), "nnyny");
    EXPECT_TRUE(ControlOf(1).checked);
    EXPECT_EQ(ControlOf(2).selectedItems, std::set<std::size_t>{1});

    form.values.set("Nsix ");
    form.selections.set("nnnnn");
    form.display();
    // The value now decides: "six" sets the byte of the third item.
    EXPECT_EQ(form.selections.text(), "nnnyn");
    EXPECT_FALSE(ControlOf(1).checked);
    EXPECT_EQ(ControlOf(2).selectedItems, std::set<std::size_t>{2});

    // The number signs show which bytes are written. The list's items count from 1 to 3, so 0 and
    // 4 change nothing, while the check button is set with item 0.
    form.selections.set("#####");
    for (const int item : {0, 4}) SetFieldSelection(form.field(2), true, item);
    SetFieldSelection(form.field(3), true, 0);
    EXPECT_EQ(form.selections.text(), "####y");
    EXPECT_EQ(form.values.text(), "NsixY");
}

TEST(Selections, RadioButtonsFollowTheValueThatTheyShare) {
    ConversedPanel form(PanelWith(
        "group 0,0 size=20x4 select=single\n radio 1,1 \"a\" values=A\n radio 2,1 \"b\" values=B\n end"));
    // Returns to A at the end, so each button is seen both to be checked and to be released.
    for (const std::string value : {"A", "B", "A"}) {
        form.values.set(value);
        form.display();
        EXPECT_EQ(form.values.text(), value);
        EXPECT_EQ(ControlOf(1).checked, value == "A");
        EXPECT_EQ(ControlOf(2).checked, value == "B");
    }
}

TEST(Selections, EachRowOfATableHasItsOwn) {
    ConversedPanel form(
        PanelWith("repeat 0,0 size=20x2 rows=4\n check 0,0 \"x\"\n entry 0,9 length=1\n end"));
    // Each of the four rows takes two bytes in either area, one for each of its fields.
    form.values.set("N1N2N3N4");
    form.selections.set("........");
    // The top row counts from 0, so the second row shown is now the third of the table. Its check
    // button is byte 4 of both areas.
    RepeatGroupOf(form.field(1)).layout().top = 1;
    const Field secondShown = form.field(3);
    SetFieldSelection(secondShown, true);
    EXPECT_EQ(form.values.text(), "N1N2Y3N4");
    EXPECT_EQ(form.selections.text(), "....y...");

    RepeatGroupOf(form.field(1)).layout().top = 2;
    // After scrolling once more, the third row is the first one shown, and its selection has moved
    // with it.
    EXPECT_EQ(GetFieldSelection(form.field(1)), 1);
    EXPECT_EQ(GetFieldSelection(secondShown), 0);
}

TEST(Drawing, ControlsFollowTheProgramsStateLetters) {
    ConversedPanel form(PanelWith("edit 1,1 length=4 protection=display"));
    // A null or an unknown letter leaves the protection that the panel defines. Read-only alone
    // does not decide the focus: with `p` the field can take it, with its defined protection it
    // cannot.
    const struct {
        char letter;
        ControlState state;
        bool takesFocus;
    } steps[] = {
        {'\0', ControlState::ReadOnly, false}, {'g', ControlState::Disabled, false},
        {'p', ControlState::ReadOnly, true},   {'h', ControlState::Hidden, false},
        {'i', ControlState::Normal, true},     {'?', ControlState::ReadOnly, false},
    };
    for (const auto& [letter, state, takesFocus] : steps) {
        // Passed with its length, since the null letter would otherwise end the text.
        form.states.set({&letter, 1});
        form.display();
        EXPECT_EQ(ControlOf(1).state, state) << letter;
        EXPECT_EQ(CanTakeFocus(form.field(1)), takesFocus) << letter;
    }
    EXPECT_EQ(GetTabIndex(form.field(1)), 1);
}

TEST(Drawing, EntriesAreMaskedGreyedHiddenAndUnderlined) {
    ConversedPanel form(
        PanelWith("entry 1,1 length=4 protection=secure\n entry 2,1 length=4\n"
                  "entry 3,1 length=5\n entry 4,1 length=1 border=default",
                  "letter-mnemonics"));
    // The four entries hold "a~ d", "pass", "S~ave" and "x". The first is masked by its definition
    // and the second by its state `s`; blanks stay blank, and a masked tilde is a character like
    // any other. In the third the tilde goes and the letter after it, at index 1, is underlined.
    form.values.set("a~ dpassS~avex");
    form.states.set("psg");
    form.display();
    EXPECT_EQ(ShownText(1), "** *");
    EXPECT_EQ(ShownText(2), "****");
    EXPECT_EQ(ShownText(3), "Save");
    EXPECT_EQ(DrawnFor(3).underlined, 1u);
    EXPECT_EQ(DrawnFor(3).look.color, kGreyedColor);

    const int invalidations = support::TheScreen().invalidations;
    const int borders = DrawnFor(4).bordersDrawn;
    // Hidden twice and shown twice, but only the changes count: the first hiding invalidates once,
    // and the first showing draws the border once.
    for (const char* states : {"   h", "   h", "    ", "    "}) {
        form.states.set(states);
        DisplayFieldValue(form.field(4));
    }
    EXPECT_EQ(support::TheScreen().invalidations, invalidations + 1);
    EXPECT_EQ(DrawnFor(4).bordersDrawn, borders + 1);
}

TEST(Drawing, PathsAreListedOnce) {
    using Paths = std::vector<std::string>;
    // Paths are compared in a normal form, with backslashes and a single one at the end, so both
    // spellings of the directory give one listing. A blank value means the current directory, cut
    // to the field's 12 characters. A file in the directory already listed causes no new listing;
    // one in another directory does.
    const struct {
        std::string source;
        Paths values;
        Paths listed;
        std::string lastValue;
    } cases[] = {
        {"DIRLIST", {"C:/TEMP", "C:\\TEMP\\\\"}, {"C:\\TEMP\\"}, "C:\\TEMP\\"},
        {"DIRLIST", {""}, {FileGetDirectory() + '\\'}, (FileGetDirectory() + '\\').substr(0, 12)},
        {"FILELIST",
         {"C:\\A\\*.DAT", "C:\\A\\X.DAT", "C:\\B\\X.DAT"},
         {"C:\\A\\*.DAT", "C:\\B\\"},
         "C:\\B\\X.DAT"},
    };
    for (const auto& [source, values, listed, lastValue] : cases) {
        ConversedPanel form(PanelWith("list 1,1 length=12 items=" + source));
        for (const std::string& value : values) {
            form.values.set(value);
            DisplayFieldValue(form.field(1));
        }
        EXPECT_EQ(ControlOf(1).listedPaths, listed);
        // The area is blank beyond the path, so only the text before that is compared.
        EXPECT_EQ(common::Trimmed(form.values.text()), lastValue);
    }
}

}  // namespace
}  // namespace runtime
