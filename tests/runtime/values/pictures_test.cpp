/*
 * Checks how pictures turn typed text into the digits a program stores and back into the text a
 * field shows. The table tests describe each format with the short helpers Text, Number, Date and
 * HeldAs, and then compare parsing, de-editing, formatting and the first fault with fixed results.
 * Two further tests look for what a table would miss: one compares the formatting with moves made
 * by a COBOL program, the other feeds random formats and texts through both directions. Most
 * checks use the Program form, where the sign and the number of digits depend on the field's
 * options.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "runtime/fields/pictures/dates.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/stored_values.h"
#include "tests/runtime/values/formats.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using enum ValueForm;
using enum InputError;

// A count of zero removes its character, so "X(1)A(0)9" expands to "X9". A count with no character
// before it is dropped and one without its closing bracket still counts, so "(3)X(2" gives "XX".
// In a mask the brackets are literals: "(999)" keeps all five characters on display, but the
// program's item holds just the three digits.
TEST(Pictures, ExpandAndDescribeTheProgramsItem) {
    const struct {
        FieldFormat format;
        std::string expanded;
        // The picture of the item on the program's side. HeldAs(9, 4) overrides what "Z9.9" would
        // give: nine digits less four decimals leave five before the point, hence "9(05)V9(04)".
        std::string programPicture;
    } cases[] = {
        {Number("9(5)"), "99999", "9(005)"},
        {Text("X(1)A(0)9"), "X9", "X(0002)"},
        {Text("(3)X(2"), "XX", "X(0002)"},
        {Text("(999)", {.isMask = true}), "(999)", "X(0003)"},
        {Text("X(500)"), std::string(500, 'X'), "X(0500)"},
        {Text("X-X(499)"), "X-X", "X(0003)"},
        {Text("X(65537)"), "X", "X(0001)"},
        {Text("9(2000)", {.isFreeText = true}), std::string(2000, 'X'), "X(2000)"},
        {Text("", {.displayLength = 20}), "", "X(0020)"},
        {Number("ZZ9.99-"), "ZZ9.99-", "S9(03)V9(02)"},
        {Number("ZZ9.99-", {.separateSign = true}), "ZZ9.99-", "S9(03)V9(02)"},
        {Number("$$$9.99"), "$$$9.99", "9(03)V9(02)"},
        {Number(".99CR"), ".99CR", "SV9(02)"},
        {HeldAs(9, 4, Number("Z9.9")), "Z9.9", "9(05)V9(04)"},
        {Number("Z9.9", {.programLength = 4, .programKeepsText = true}), "Z9.9", "X(0004)"},
        {Date("DD.MM.Y(4)"), "DD.MM.YYYY", "9(0008)"},
        {Date("MM/DD/YY", {.dateFormat = DateFormat::WithSlashes}), "MM/DD/YY", "X(0008)"},
    };
    for (const auto& [format, expanded, programPicture] : cases) {
        EXPECT_EQ(ParsePicture(format).expanded, expanded) << format.picture;
        EXPECT_EQ(PictureText(format, Program), programPicture) << format.picture;
    }
}

// Stored numbers have no decimal point, and a minus is folded into the last digit unless the sign
// is separate: -1234.50 is "12345p", "12345}" or "123450-". With assumeDecimal the digits fill
// from the right, so "5" means 0.05 while "5." means 5.00. An item with fewer decimals than the
// picture cuts the rest off: 12.34 held with one decimal is "123" and comes back as "12.30". A
// century pivot of 30 puts year 29 in 2029 and year 30 in 1930.
TEST(Pictures, TypedTextIsStoredAndShownAgain) {
    constexpr DateFormat kSlashes = DateFormat::WithSlashes;
    const struct {
        FieldFormat format;
        std::string typed;
        std::string stored;
        std::string shown;
    } cases[] = {
        {Number("Z,ZZ9.99-"), "1234.5-", "12345p", "1,234.50-"},
        {Number("Z,ZZ9.99-", {.programSign = SignForm::ProgramLetters}), "1234.5-", "12345}", "1,234.50-"},
        {Number("Z,ZZ9.99-", {.separateSign = true}), "1234.5-", "123450-", "1,234.50-"},
        {Number("Z,ZZ9.99-", {.decimalComma = true}), "1234,5", "123450", "1.234,50 "},
        {Number("ZZ9-", {.separateSign = true}), "-0", "000+", "  0 "},
        {Number("-ZZ9"), "12-", "01r", " -12"},
        {Number("+ZZ9"), "12", "012", " +12"},
        {Number("ZZ9CR"), "5CR", "00u", "  5CR"},
        {Number("$$$9.99"), "$5.12", "00512", "  $5.12"},
        {Number("ZZZ.ZZ"), "", "00000", "      "},
        {Number("-ZZZ.ZZ"), "-.05", "0000u", "   -.05"},
        {Number("$$$.$$"), ".05", "0005", "  $.05"},
        {Number("ZZ9", {.blankIfZero = true}), "0", "000", "   "},
        {Number("ZZ9", {.emptyStaysBlank = true}), "", "   ", "   "},
        {Number("9999.99"), "1234", "123400", "1234.00"},
        {Number("9999.99-", {.assumeDecimal = true}), " 1234-", "00123t", "0012.34-"},
        {Number("9999.99", {.assumeDecimal = true}), "5", "000005", "0000.05"},
        {Number("9999.99", {.assumeDecimal = true}), "5.", "000500", "0005.00"},
        {HeldAs(7, 4, Number("Z9.99")), "12.34", "0123400", "12.34"},
        {HeldAs(3, 1, Number("Z9.99")), "12.34", "123", "12.30"},
        {HeldAs(5, 2, Number("ZZ9")), "12", "01200", " 12"},
        {HeldAs(3, 0, Number("ZZZ9-", {.separateSign = true})), "-12", "12-", "  12-"},
        {Number("999-999", {.isMask = true}), "12 -3", "120300", "120-300"},
        {Text("(XXX) XX", {.isMask = true, .fillCharacter = '_'}), "(a b) c", "a_bc_", "(a_b) c_"},
        {Date("DD.MM.YYYY"), "18.12.2026", "20261218", "18.12.2026"},
        {Date("Dd.mM.YyyY"), "18.12.2026", "20261218", "18.12.2026"},
        {Date("YYYY-MM-DD", {.dateFormat = DateFormat::DayMonthYear}), "2026-12-18", "18122026",
         "2026-12-18"},
        {Date("DD.MM.YY", {.dateFormat = DateFormat::MonthDayYear}), "18.12.26", "121826", "18.12.26"},
        {Date("DD.MM.YY", {.dateFormat = kSlashes}), "18.12.26", "12/18/26", "18.12.26"},
        {Date("DDMMYY", {.dateFormat = kSlashes}), "181226", "12/18/26", "181226"},
        {Date("99/99/99"), "12/34/56", "123456", "12/34/56"},
        {Date("DD.MM.YYYY"), "18.12.26", "26001218", "18.12.2600"},
        {Date("DD.MM.YYYY", {.centuryPivot = 30}), "18.12.29", "20291218", "18.12.2029"},
        {Date("DD.MM.YYYY", {.centuryPivot = 30}), "18.12.30", "19301218", "18.12.1930"},
        {Date("MM/DD/YYYY", {.dateFormat = kSlashes, .centuryPivot = 30}), "", "00/00/0000", "00/00/0000"},
    };
    for (const auto& [format, typed, stored, shown] : cases) {
        SCOPED_TRACE('"' + typed + "\" in " + format.picture);
        EXPECT_EQ(DeEditInput(format, typed, Runtime).error, std::nullopt);
        EXPECT_EQ(DeEditInput(format, typed, Program).value, stored);
        EXPECT_EQ(FormatForDisplay(format, stored, Program), shown);
        // Closes the circle: the edited text, with its commas, currency sign and padding, must
        // de-edit to the same stored value, or a field would change merely by being shown and read
        // again.
        EXPECT_EQ(DeEditInput(format, shown, Program).value, stored);
    }
}

// A number with too many digits on either side of the point is reported as too long before its
// characters are judged, so "a.123" in "ZZ9.99" is TooLong and not NotNumeric. The limit comes
// from the picture and not from the display: "12345" is too long for "ZZ9" even when five columns
// are shown. The dates cover the century rule, by which 1900 and 2100 have no 29 February but 2000
// has.
TEST(Pictures, TheFirstFaultOfATextIsNamed) {
    const struct {
        FieldFormat format;
        std::string typed;
        // Rows that leave this out get an empty optional, which means that the text is accepted.
        std::optional<InputError> error;
    } cases[] = {
        {Number("999"), "12a", NotNumeric},
        {Number("ZZ9"), "Z1", NotNumeric},
        {Number("ZZ9"), "-1", NotNumeric},
        {Number("ZZ9"), "1.", NotNumeric},
        {Number("ZZ9", {.decimalComma = true}), "1,", NotNumeric},
        {Number("ZZ9.99"), "12345", TooLong},
        {Number("ZZ9.99"), "1.234", TooLong},
        {Number("ZZ9.99"), "a.123", TooLong},
        {Number("ZZ9", {.displayLength = 5}), "12345", TooLong},
        {Text("A(3)"), "ab1", NotAlphabetic},
        {Text("A9"), "ab", NotNumeric},
        {Date("DD.MM.YYYY"), "01-01-2026", InvalidDate},
        {Date("DD.MM.YYYY"), "0x.01.2026", InvalidDate},
        {Date("DD.MM.YYYY"), "31.04.2026", InvalidDate},
        {Date("DD.MM.YYYY"), "01.13.2026", InvalidDate},
        {Date("DD.MM.YYYY"), "00.01.2026", InvalidDate},
        {Date("DD.MM.YYYY"), "29.02.2023", InvalidDate},
        {Date("DD.MM.YYYY"), "29.02.1900", InvalidDate},
        {Date("DD.MM.YYYY"), "29.02.2100", InvalidDate},
        {Date("DD.MM.YYYY"), "29.02.2000"},
        {Date("DD.MM.YYYY"), "29.02.2024"},
        {Date("DD.MM.YY"), "29.02.00"},
        {Date("MM/YY"), "12/26"},
    };
    for (const auto& [format, typed, error] : cases) {
        EXPECT_EQ(DeEditInput(format, typed, Runtime).error, error) << typed << " in " << format.picture;
    }
}

// An initial value can carry its sign in its last character. In the signed two-digit "Z9-", "1!"
// is -11 and becomes "1q", and the blank in "1 " stands for a negative zero, giving "1p" for -10.
// The unsigned "Z9" reads the same "1 " as plain 1 and stores "01".
TEST(Pictures, InitialValuesKeepTheirMeaningInTheProgram) {
    const struct {
        FieldFormat format;
        std::string initial;
        std::string inProgram;
    } cases[] = {
        {Number("Z9-"), "1   ", "1p"},
        {Number("Z9-", {.programSign = SignForm::ProgramLetters}), "1 ", "1}"},
        {Number("Z9-"), "1!", "1q"},
        {Number("Z9-", {.separateSign = true}), "1!", "11-"},
        {Number("Z9-", {.separateSign = true}), "1 ", "01+"},
        {Number("ZZ9-"), "1  ", "001"},
        {Number("Z9"), "1 ", "01"},
        {HeldAs(6, 3, Number("Z9.9")), "125", "012500"},
        {Text("XX-"), "1 ", "1"},
    };
    for (const auto& [format, initial, inProgram] : cases) {
        // The value is trimmed to the field first and converted afterwards, so the extra blanks in
        // "1   " are gone before its last character is read as a sign.
        EXPECT_EQ(ToProgramForm(format, TrimmedValue(format, initial)), inProgram)
            << format.picture << initial;
    }
    // The date comes in as month/day/year whatever the picture's order. Without a date format the
    // result is year first; WithSlashes gives month/day/year with as many year digits as the
    // picture has.
    EXPECT_EQ(DateInFieldFormat(Date("dd.mm.y(4)"), "12/18/2026"), "20261218");
    EXPECT_EQ(DateInFieldFormat(Date("DD.MM.YY", {.dateFormat = DateFormat::WithSlashes}), "12/18/2026"),
              "12/18/26");
}

// Empty parts between two separators are kept, but std::getline yields nothing after a final
// separator, so "a|" gives one part and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// Each line holds one value twice, first with the sign folded into the last digit and then with a
// separate sign, followed by pairs of a picture and the text that COBOL's move produced. The child
// process must have ended with 0 before its results are read.
TEST(Pictures, AgreeWithCobolsOwnMove) {
    ASSERT_EQ(support::ChildProcess('"' + support::BuildPath("tests/edited_moves.exe") + '"').wait(), 0u);
    int compared = 0;
    for (const std::string& line : Split(support::FileContents("moves.txt"), '\n')) {
        const std::vector<std::string> parts = Split(line, '|');
        for (std::size_t index = 2; index + 1 < parts.size(); index += 2, ++compared) {
            const std::string &picture = parts[index], &moved = parts[index + 1];
            SCOPED_TRACE(parts[1] + " in " + picture);
            // A field whose picture has no sign belongs to an item that has none.
            const bool isSigned = ParsePicture(Number(picture)).signPosition.has_value();
            // An unsigned item takes the first seven characters of the separate form, which are
            // the digits without the sign behind them.
            const std::string punched = isSigned ? parts[0] : parts[1].substr(0, 7);
            EXPECT_EQ(FormatForDisplay(HeldAs(7, 2, Number(picture)), punched, Program), moved);
            if (!isSigned) continue;
            // The length is 8 here because the separate sign takes a place of its own beside the
            // seven digits.
            const FieldFormat apart = HeldAs(8, 2, Number(picture, {.separateSign = true}));
            EXPECT_EQ(FormatForDisplay(apart, parts[1], Program), moved);
        }
    }
    // Without this count an empty or shortened file would pass, as the loops would simply compare
    // less. 13 * 15 makes 195 comparisons.
    EXPECT_EQ(compared, 13 * 15);
}

// The fixed seed makes a failing round come back on the next run. Many of the pictures and texts
// are nonsense on purpose; the errors are ignored, and just the lengths must hold.
TEST(Pictures, AnyPictureAndTextGiveAValueOfTheDataLength) {
    std::mt19937 random(4);
    // The bound is included, so upTo(2) gives 0, 1 or 2; an index therefore needs the size less
    // one.
    const auto upTo = [&](std::size_t most) { return random() % (most + 1); };
    const auto textOf = [&](std::string_view characters) {
        std::string text(upTo(12), ' ');
        for (char& character : text) character = characters[upTo(characters.size() - 1)];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const FieldFormat format{
            .picture = textOf("99ZZ$X.,+-CRDB()12MdY/"),
            .type = std::array{DataType::Any, DataType::Numeric, DataType::Date}[upTo(2)],
            .displayLength = upTo(14),
            .isMask = upTo(5) == 0,
            .assumeDecimal = upTo(1) == 0,
            .programLength = upTo(9),
            .hasFixedLength = upTo(1) == 0,
            .fixedDecimals = upTo(1) == 0 ? std::optional(upTo(12)) : std::nullopt,
            .dateFormat = static_cast<DateFormat>("ydm/"[upTo(3)]),
            .separateSign = upTo(1) == 0,
            .centuryPivot = 50,
        };
        const std::string text = textOf("00123459  .,+-CR/p");
        SCOPED_TRACE('"' + text + "\" in " + format.picture);
        for (const ValueForm form : {Runtime, Program}) {
            // Holds for refused text too: a value of another length would shift whatever follows
            // it in the program's record. ASSERT ends the test at the first bad round instead of
            // reporting thousands.
            ASSERT_EQ(DeEditInput(format, text, form).value.size(), DataLength(format, form));
            ASSERT_GE(FormatForDisplay(format, text, form).size(), format.displayLength);
        }
    }
}

}  // namespace
}  // namespace runtime
