/*
 * Checks the editing of a single field text without a panel or a screen. Edited runs a string of
 * key signs through an Entry and returns the text with the cursor marked in it, and Check compares
 * a table of such runs under one EntryMode. The tests go from plain texts, masks and dates to
 * numbers that are replaced by the first character, and then to right-aligned numbers and dates,
 * which are put in shape after every key.
 */
#include "runtime/fields/editing/entry.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

/// The text with '|' at the cursor, after these keys: '<' '>' move, '[' ']' are Home and End, '#' deletes,
/// '~' erases to the end, '^' swaps to inserting. A '!' follows the text when the last key filled the field.
std::string Edited(const FieldFormat& format, EntryMode mode, std::string text, std::string_view keys) {
    // The Entry changes this cursor and the text parameter in place, which is how both can be read
    // after the loop.
    int cursor = 0;
    Entry entry(text, cursor, format, mode);
    entry.start(0);

    bool inserts = false;
    Typing outcome = Typing::Done;
    for (const char key : keys) {
        // Without this reset a field once filled would keep its '!' after a later key: "abcdef\b"
        // has to end as "abcd|".
        outcome = Typing::Done;
        switch (key) {
            case '<': entry.moveLeft(); break;
            case '>': entry.moveRight(); break;
            case '[': entry.moveTo(0); break;
            case ']': entry.moveTo(entry.text().endOfText()); break;
            case '#': entry.erase(); break;
            case '~': entry.eraseToEnd(); break;
            case '\b': entry.backspace(); break;
            case '^': inserts = true; break;
            default: outcome = entry.type(key, inserts);
        }
    }
    // The mark goes in before trimming, so blanks to its left survive, as in "a   |", while blanks
    // outside the text and mark vanish.
    text.insert(cursor, "|");
    return std::string(common::Trimmed(text)) + (outcome == Typing::FilledField ? "!" : "");
}

// The display length is taken from the picture's own length, which is wrong for pictures with
// repeat counts; those have to set it themselves.
FieldFormat Format(const std::string& picture, DataType type = DataType::Any, bool isMask = false) {
    return {.picture = picture, .type = type, .displayLength = picture.size(), .isMask = isMask};
}

FieldFormat Number(const std::string& picture) {
    return Format(picture, DataType::Numeric);
}

const FieldFormat kText = Format("XXXXX");
const FieldFormat kDate = Format("MM/DD/YY", DataType::Date);
const FieldFormat kPhone = Format("(999)99", DataType::Any, true);

struct Example {
    FieldFormat format;
    std::string text;
    std::string keys;
    std::string expected;
};

void Check(EntryMode mode, const std::vector<Example>& examples) {
    for (const Example& example : examples) {
        // All examples share this one assertion, so only the message tells which of them failed.
        EXPECT_EQ(Edited(example.format, mode, example.text, example.keys), example.expected)
            << example.format.picture << " with \"" << example.text << "\", keys " << example.keys;
    }
}

TEST(Entry, EditsPlainTextsMasksAndDates) {
    // The picture is written with nine characters but shows five, as MM/DD does.
    FieldFormat countedDate = Format("M(2)/D(2)", DataType::Date);
    countedDate.displayLength = 5;

    // Digits of a date move across the slashes: deleting the second digit of 12/25/26 leaves 1, 2,
    // 5, 2, 6, shown as 12/52/6, and inserting 0 in front gives 01/22/52, with the last digit
    // lost. The cursor skips a slash, from place 1 to place 3. In a mask it cannot go before the
    // first place for typing, and it stays at 0 if there is none.
    Check({}, {
                  {kText, "abc", "x", "x|bc"},
                  {kText, "abcde", ">^x", "ax|bcd"},
                  {kText, "", "abcde", "abcde|!"},
                  {kText, "", "abcdef\b", "abcd|"},
                  {kText, "abc", "\b#", "|bc"},
                  {kText, "abcd", "]<<~", "ab|"},
                  {kText, "a", ">>>>>>", "a   |"},
                  {kDate, "12/25/26", ">>", "12/|25/26"},
                  {kDate, "12/25/26", ">><", "1|2/25/26"},
                  {kDate, "12/25/26", ">#", "1|2/52/6"},
                  {kDate, "12/25/26", ">>\b", "1|2/52/6"},
                  {kDate, "12/25/26", "^0", "0|1/22/52"},
                  {kDate, "12/25/26", ">~", "1| /  /"},
                  {countedDate, "00/00", "1231", "12/31|!"},
                  {kPhone, "(123)45", "\b<", "(|123)45"},
                  {Format("99)", DataType::Any, true), "  )", "12", "1|2)!"},
                  {Format("--", DataType::Any, true), "--", "><", "|--"},
              });
}

TEST(Entry, FirstCharacterReplacesANumberUnlessItIsThePoint) {
    // A leading 7 clears the old number. A leading point only moves the cursor behind the existing
    // point, so the 7 after it overwrites the tenths.
    Check({.blankFirst = true}, {
                                    {Number("ZZ9.99"), " 12.50", "7", "7|"},
                                    {Number("ZZ9.99"), " 12.50", ".7", " 12.7|0"},
                                });
    // When the point does not jump it is a character like others and clears the number too.
    Check({.blankFirst = true, .pointJumps = false}, {{Number("ZZ9.99"), " 12.50", ".7", ".7|"}});
    Check({.justified = true, .blankFirst = true}, {
                                                       {Number("ZZ9.99"), " 12.50", ">>", "12.50|"},
                                                       {Number("ZZ9.99"), "112.50", "7", "7|"},
                                                   });
}

TEST(Entry, RightAlignedNumbersAreFormattedAfterEveryKey) {
    // Holds four whole digits, two decimals and a trailing sign.
    const FieldFormat amount = Number("Z,ZZ9.99-");
    FieldFormat withComma = Number("Z,ZZ9.99");
    // The picture is still written with a decimal point; only the text shown, and what a typed
    // point leads to, change to the comma.
    withComma.decimalComma = true;

    // After four whole digits the fifth goes into the decimals: 12345 becomes 1,234.50. A point
    // drops the whole digits right of the cursor: in 12.50, 7 overwrites the 1 and the point
    // removes the 2, giving 7.50. With the point typed first, 12.56 becomes 0.56, and deleting the
    // 5 gives 0.60. A minus is kept until digits follow, needs a sign place in the picture, and
    // does not move the cursor. Inserting into a full number is refused.
    Check({.justified = true, .rightAligned = true}, {
                                                         {amount, "    0.00 ", "", "0|.00"},
                                                         {amount, "    0.00 ", "123", "123|.00"},
                                                         {amount, "    0.00 ", "12345", "1,234.5|0"},
                                                         {amount, "    0.00 ", "1234.5-", "1,234.5|0-"},
                                                         {amount, "    0.00 ", "-12", "12|.00-"},
                                                         {amount, "    0.00 ", "1.25", "1.2|5!"},
                                                         {amount, "   12.50-", "+", "|12.50"},
                                                         {amount, "   12.50 ", "7.", "7.|50"},
                                                         {amount, "   12.50 ", "0", "|2.50"},
                                                         {amount, "1,234.50 ", "^9", "|1,234.50"},
                                                         {amount, "1,234.50 ", ">#", "1|34.50"},
                                                         {amount, "    0.00 ", "123#\b", "12|.00"},
                                                         {amount, "   12.56 ", ".#", "0.|60"},
                                                         {amount, "   12.56 ", ">~", "1|.00"},
                                                         {Number("-ZZ9.99"), "  -0.50", "", "-|0.50"},
                                                         {Number("ZZ9.99"), "123.45", "-", "|123.45"},
                                                         {Number("ZZZ.ZZ"), "", ".05", ".0|5!"},
                                                         {Number("9999.99"), "0000.00", "12", "0012|.00"},
                                                         {Number("ZZ9"), "  0", "1234", "123|"},
                                                         {Number("ZZ9CR"), "  5CR", "+", "|5"},
                                                         {withComma, "    0,00", "1234.5", "1.234,5|0"},
                                                     });
}

TEST(Entry, RightAlignedDatesFillFromTheRight) {
    // At the right end each digit pushes the others left, so 102 gives 00/01/02, and deleting
    // there pushes them back right. In the last example the 1 already stands in the first place;
    // the 2 would push it out and is refused.
    Check({.justified = true, .rightAligned = true}, {
                                                         {kDate, "00/00/00", "]102", "00/01/02|"},
                                                         {kDate, "00/00/00", "]010226", "01/02/26|!"},
                                                         {kDate, "00/00/00", "]102#", "00/00/10|"},
                                                         {kDate, "00/00/00", "1]2", "10/00/00|"},
                                                     });
}

}  // namespace
}  // namespace runtime
