/*
 * Checks what happens when the user tries to leave a field: which rule refuses the text, how
 * accepted text is rewritten, and what becomes of the action. CheckInput and CheckCharacter are
 * tried directly on formats and rules. ValidateField is tried on fields of a conversed panel,
 * because it also changes the edited text, the action, the pending input and the messages shown.
 * The last tests cover faulty text that is kept for later and message texts read from a file.
 */
#include "runtime/fields/validation/validation.h"

#include <gtest/gtest.h>

#include "runtime/fields/validation/input_errors.h"
#include "runtime/fields/validation/input_rules.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_screen.h"
#include "tests/runtime/values/formats.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using enum InputError;
using support::ConversedPanel;
using support::ShownMessages;
using Messages = std::vector<std::string>;

constexpr Action kTab{ActionCode::NextField, {ActionFlag::LeaveField}};

// Works on copies of the text and the action, so it suits checks that need just the yes or no.
// Tests that look at the rewritten text, the cursor or the changed action call ValidateField
// themselves.
bool MayLeave(Field field, std::string text, Action action = kTab) {
    EditedText edited{std::move(text)};
    return ValidateField(field, edited, action);
}

// Bounds and discrete values are strings of entries laid end to end, each as long as the field's
// data: "010099" is 10 to 99, and "abcd" for two characters is "ab" and "cd", so "bc" does not
// match. Passing either the range or the values is enough, hence "y" is accepted outside b to d. A
// blank upper bound leaves the range open. A numeric zero counts as missing for a required field
// unless emptyStaysBlank is set.
TEST(Validation, RulesApplyInTheirOrder) {
    const struct {
        FieldFormat format;
        InputRules rules;
        std::string typed;
        std::optional<InputError> error;
        // Defaults to the typed text, so a row without it also demands that the check left the
        // text alone. Centring "a b   " has three blanks to share out and puts one in front and
        // two behind.
        std::string afterwards = typed;
    } cases[] = {
        {Text("XXX"), {.required = true}, "   ", Required},
        {Number("ZZ9"), {.required = true}, "  0", Required},
        {Number("ZZ9", {.emptyStaysBlank = true}), {.required = true}, "  0"},
        {Number("ZZ9"), {.range = "010099"}, "   "},
        {Text("X(5)", {.justify = Justify::Right}),
         {.letterCase = LetterCase::Upper},
         "\xE9\xF7\xFF  ",
         {},
         "  \xC9\xF7\xFF"},
        {Text("X(6)", {.justify = Justify::Centre}),
         {.letterCase = LetterCase::FirstUpper},
         "a b   ",
         {},
         " A b  "},
        {Text("X(4)", {.justify = Justify::Left}),
         {.letterCase = LetterCase::Lower},
         " \xC4\xD7Z",
         {},
         "\xE4\xD7z "},
        {Date("MM/YY", {.justify = Justify::Right}), {}, "12/2 "},
        {Text("X(5)"), {.forbidsEmbeddedBlanks = true}, " a b ", EmbeddedBlank},
        {Text("X(5)"), {.forbidsEmbeddedBlanks = true}, " abc "},
        {Text("XX"), {.refusesExcess = true}, "  c", TooLong},
        {HeldAs(4, 2, Number("ZZZ9.99")), {}, " 100.00", TooLong},
        {HeldAs(4, 2, Number("ZZZ9.99")), {}, "  99.99"},
        {Text("X"), {.range = "bd", .discreteValues = "xy"}, "c"},
        {Text("X"), {.range = "bd", .discreteValues = "xy"}, "y"},
        {Text("X"), {.range = "bd", .discreteValues = "xy"}, "e", InvalidValue},
        {Text("X"), {.range = "bd"}, "a", OutOfRange},
        {Text("X"), {.range = "b "}, "z"},
        {Text("XX"), {.discreteValues = "abc"}, "c "},
        {Text("XX"), {.discreteValues = "abcd"}, "bc", InvalidValue},
    };
    for (const auto& [format, rules, typed, error, afterwards] : cases) {
        // CheckInput changes the case and alignment in place, so it gets a copy of the constant
        // row.
        std::string text = typed;
        EXPECT_EQ(CheckInput(format, rules, text), error) << typed;
        EXPECT_EQ(text, afterwards);
    }
}

// A mask is checked place by place, and a position behind its end accepts anything. Without a mask
// the position does not select the rule: "A99" wants a letter even at position 2. A minus passes
// in a number whose picture has no sign, since this check sees one character and not the whole
// text.
TEST(Validation, CharactersAreCheckedAsTheyAreTyped) {
    const FieldFormat mask = Text("AA99X", {.isMask = true});
    EXPECT_EQ(CheckCharacter(mask, '1', 1), NotAlphabetic);
    EXPECT_EQ(CheckCharacter(mask, '1', 2), std::nullopt);
    EXPECT_EQ(CheckCharacter(mask, 'a', 3), NotNumeric);
    EXPECT_EQ(CheckCharacter(mask, '?', 9), std::nullopt);
    EXPECT_EQ(CheckCharacter(Text("A99"), '1', 2), NotAlphabetic);
    EXPECT_EQ(CheckCharacter(Number("999"), '-', 0), std::nullopt);
    EXPECT_EQ(CheckCharacter(Number("999"), ' ', 0), NotNumeric);
    EXPECT_EQ(CheckCharacter(Date("MM", {.emptyStaysBlank = true}), ' ', 0), std::nullopt);
    EXPECT_EQ(CheckCharacter(Date("MM"), '-', 0), NotNumeric);
}

// The cases are chosen so that comparing characters would go wrong. Field 3 has no lower bound, so
// -99.9 passes and -.9, which is above -1, fails; 0.5 and 20 pass as discrete values. In field 4,
// 01/20/2026 lies within the range although its month is smaller than that of the lower bound.
void ExpectRangesByValue(std::string_view options) {
    ConversedPanel form(R"(
        panel P size=40x9 dates=dmy
          entry 1,1 numeric picture=Z9- range=10,99
          entry 2,1 numeric picture=Z9- range=-10,10
          entry 3,1 numeric picture=Z9.9- range="",-1 values=0.5,20
          entry 4,1 date picture=MM/DD/YYYY range=06/15/2025,02/01/2026
          edit 5,1 length=3 case=upper justify=right values=a,bc
        end)",
                        options);
    const struct {
        FieldId field;
        std::vector<std::string> accepted;
        std::vector<std::string> refused;
    } cases[] = {
        {1, {"10", "99"}, {"-50", "9"}},
        {2, {"5", "-10", "-9", "0", "10"}, {"-11", "11", "-20"}},
        {3, {"-99.9", "-1", ".5", "20"}, {"-.9", "0", "-.5", "2"}},
        {4, {"06/15/2025", "12/31/2025", "01/20/2026"}, {"06/14/2025", "02/02/2026", "07/01/2024"}},
        {5, {"A", " bc"}, {"b"}},
    };
    for (const auto& [field, accepted, refused] : cases) {
        for (const std::string& text : accepted) EXPECT_TRUE(MayLeave(form.field(field), text)) << text;
        for (const std::string& text : refused) EXPECT_FALSE(MayLeave(form.field(field), text)) << text;
    }
}

TEST(Validation, RangesGoByValueAndByTime) {
    ExpectRangesByValue("");
}

// Repeats the same cases with another way of holding the sign; the results must not depend on it.
TEST(Validation, RangesGoByValueWithSeparateSigns) {
    ExpectRangesByValue("PLDSGN=1");
}

// A key and a click are already waiting when 12 fails the range 1 to 5. Both must be dropped, or
// they would move the user on from the field that has to be corrected. The text is redrawn from
// the left as "12  ", with the cursor behind its digits.
TEST(Validation, AFailureShowsOneMessageAndDropsTheMove) {
    ConversedPanel form("panel P size=40x9\n entry 1,1 numeric picture=ZZZ9 justify=right range=1,5\n end");
    Pending().key = key::kEnter;
    Conversation().clickedField = 1;
    EditedText edited{"  12", 3, {.firstShown = 1, .justify = Justify::Right}};
    Action action = kTab;

    EXPECT_FALSE(ValidateField(form.field(1), edited, action));
    EXPECT_EQ(ShownMessages(), Messages{"Input error: Input is out of range"});
    EXPECT_EQ(support::DrawnFor(1).text, "12  ");
    EXPECT_EQ(edited.cursor, 2);
    EXPECT_FALSE(Pending().any());
    EXPECT_EQ(Conversation().clickedField, 0);
}

TEST(Validation, ThePanelAndTheActionMayWaiveIt) {
    const Action cancel = kTab.with(ActionFlag::Cancel);
    const Action backTab{ActionCode::PreviousField, {ActionFlag::LeaveField}};
    const struct {
        std::string panelSwitch;
        std::string typed;
        Action action;
        // Empty when the field may not be left; otherwise the action as ValidateField has changed
        // it. With always-pass-data, valid text turns a cancel into a plain tab, while with
        // ignore-edits faulty text turns a tab into a cancel.
        std::optional<Action> leavesWith;
    } cases[] = {
        {"", "", backTab},
        {"back-tab=always", "", backTab, backTab},
        {"back-tab=always", "", kTab},
        {"", "", cancel, cancel},
        {"", "a", cancel, cancel},
        {"always-pass-data", "a", cancel, kTab},
        {"always-pass-data", "", cancel, cancel},
        {"ignore-edits", "", kTab, cancel},
    };
    // Binds to a copy of the row, as ValidateField writes to the action. The messages are cleared
    // in each round so that an earlier failure is not counted again.
    for (auto [panelSwitch, typed, action, leavesWith] : cases) {
        ConversedPanel form("panel P size=40x9 " + panelSwitch + "\n entry 1,1 length=2 required\n end");
        ShownMessages().clear();
        EditedText edited{typed};
        const bool mayLeave = ValidateField(form.field(1), edited, action);
        EXPECT_EQ(mayLeave ? std::optional(action) : std::nullopt, leavesWith) << panelSwitch;
        EXPECT_EQ(ShownMessages().empty(), mayLeave) << panelSwitch;
    }
}

// The text fills all 300 characters, far more than the 20 columns shown, and its fault is the
// blank just before the end. Switching windows lets it go without a message, but the action then
// reports InputError.
TEST(Validation, FaultyTextWaitsWholeForItsOwnFieldAndRow) {
    ConversedPanel form(R"(
        panel P size=40x9
          entry 0,0 length=5
          repeat 1,0 size=30x2 rows=5
            entry 1,0 length=300 width=20 no-blanks
          end
        end)");
    const std::string typed = std::string(298, 'a') + " b";
    Conversation().switchReporting = SwitchReporting::KeepingInput;
    EditedText edited{typed};
    Action action{ActionCode::WindowSwitched, {ActionFlag::Return}};
    EXPECT_TRUE(ValidateField(form.field(2), edited, action));
    EXPECT_EQ(action, (Action{ActionCode::InputError, {ActionFlag::Return}}));
    EXPECT_EQ(ShownMessages(), Messages{});

    // Neither asking for another field's text nor validating another field may lose the kept one,
    // and field 3 is the same entry in the next row. Restoring hands the text over once; the
    // second request finds nothing.
    EXPECT_EQ(RestorePendingInput(form.field(1)), std::nullopt);
    EXPECT_TRUE(MayLeave(form.field(1), "other"));
    EXPECT_EQ(RestorePendingInput(form.field(3)), std::nullopt);
    EXPECT_EQ(RestorePendingInput(form.field(2)), typed);
    EXPECT_EQ(RestorePendingInput(form.field(2)), std::nullopt);
}

TEST(Validation, MessagesComeFromTheProgramsFile) {
    // The line with the dash replaces the title. The lines after it replace the error texts in
    // order: an empty one keeps the built-in text, and the one of 70 characters is cut to 60.
    // Errors beyond the last line keep their own words. Byte 81 is shown as FC because the file is
    // translated from the IBM character set.
    support::PutFile("errors.txt", "-Eingabefehler\r\n\r\nUng\x81ltig\r\n" + std::string(70, 'x'));
    ConversedPanel form("panel P size=40x9\n edit 1,1 numeric picture=9 values=1\n end",
                        "PLDMSG=errors.txt PLDIBM=1 PLDDEC=4");
    EXPECT_FALSE(CheckTypedChar(form.field(1), 'x', 0));
    EXPECT_FALSE(MayLeave(form.field(1), "2"));
    EXPECT_EQ(ShownMessages(), (Messages{"beep", "Eingabefehler: Ung\xFCltig"}));
    EXPECT_EQ(support::TheScreen().focus, 1);
    EXPECT_EQ(GetInputErrorText(NotNumeric), "Input must be numeric");
    EXPECT_EQ(GetInputErrorText(OutOfRange), std::string(60, 'x'));
    EXPECT_EQ(GetInputErrorText(EndSession), "End session");
}

}  // namespace
}  // namespace runtime
