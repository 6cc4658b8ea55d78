/*
 * The rows of a repeat group are reflowed by copying them out of the program's area, letting
 * `WrappedText` move the words, and writing back the rows that differ. `Reflow` is the common
 * path: it stores the typed row first, so that the copy includes it, and reads the row again at
 * the end. The number of rows stays the same throughout.
 */
#include "runtime/fields/editing/word_wrap.h"

#include "runtime/core/records/current.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/fields/editing/wrapped_text.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

/// Empty beyond the table, and for a row that the program does not hold.
std::span<char> RowBelow(Field field, int distance) {
    // Occurrences count from 1. In a table of five rows, the fourth has a row at distance 1 but
    // none at distance 2.
    if (TableOccurrenceOf(field) + distance > RepeatGroupOf(field).layout().rows) return {};
    return common::AsChars(FieldValueAddress(field, distance));
}

void CopyParagraphMarks(std::span<char> target, std::span<const char> source) {
    // Position i must mean the same character on both sides, which is why `WrapsWords` asks for
    // equal program and display lengths.
    for (std::size_t i = 0; i < std::min(target.size(), source.size()); ++i) {
        if (source[i] == kParagraphMark) target[i] = kParagraphMark;
    }
}

WrappedText ReadRowsFrom(Field field) {
    std::vector<std::string> rows;
    for (std::span<char> row; !(row = RowBelow(field, std::ssize(rows))).empty();) {
        rows.emplace_back(row.begin(), row.end());
    }
    // The area may have been taken away while the editor waited for a key.
    if (rows.empty()) rows.emplace_back();
    return {std::move(rows), common::AsLength(field.layout().programLength)};
}

/// Runs `change` on the rows from the field's own on, and answers what that does.
template <typename Change>
auto Reflow(Field field, std::string& text, Change change) {
    StoreRowText(field, text);
    const WrappedText before = ReadRowsFrom(field);
    WrappedText after = before;
    const auto result = change(after);

    for (int i = 0; i < std::ssize(after.rows()); ++i) {
        // Both copies lack trailing blanks, so a row that differs in those alone is not written.
        // After a failed change no row differs, but the typed text stays stored.
        if (after.rows()[i] != before.rows()[i]) common::CopyPadded(RowBelow(field, i), after.rows()[i]);
    }
    const CurrentObjectsKeeper keeper;
    RedisplayRepeatGroupAt(RepeatGroupOf(field));
    text = RowText(field);
    return result;
}

}  // namespace

bool WrapsWords(Field field) {
    return RepeatGroupOf(field).attributes().tabbing == RepeatTabbingType::WordWrap &&
           field.layout().programLength == field.layout().maximumLength && !RowBelow(field, 0).empty();
}

bool HasPreviousRow(Field field) {
    return TableOccurrenceOf(field) > 1;
}

bool HasNextRow(Field field) {
    return !RowBelow(field, 1).empty();
}

std::string RowText(Field field) {
    std::string text = FormatForDisplay(field);
    CopyParagraphMarks(text, RowBelow(field, 0));
    return text;
}

void StoreRowText(Field field, std::string_view text) {
    StoreInputValue(field, text);
    // This comes second, since storing the value writes the same bytes.
    CopyParagraphMarks(RowBelow(field, 0), text);
}

std::optional<int> WrapFieldLines(Field field, std::string& text) {
    return Reflow(field, text, [](WrappedText& rows) { return rows.wrapLastWord(); });
}

void PullBackWords(Field field, std::string& text) {
    Reflow(field, text, [](WrappedText& rows) {
        rows.pullBackWords();
        // `Reflow` keeps the result in a variable, so the change must return something.
        return true;
    });
}

bool BreakParagraph(Field field, std::string& text, int position) {
    return Reflow(field, text, [&](WrappedText& rows) { return rows.breakParagraph(position); });
}

}  // namespace runtime
