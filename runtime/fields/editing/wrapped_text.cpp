/*
 * Words move between rows that are kept without trailing blanks, so a row's size tells at once
 * whether a word still fits. Overflow travels down through `carryOn`, and free space is filled
 * from below through `pullWordInto`. Rows are added at the cost of an empty last row, and removed
 * ones are replaced by an empty row there, so their number never changes.
 */
#include "runtime/fields/editing/wrapped_text.h"

#include "common/padded_text.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

/// Cuts the text at a blank, and answers the words that stood behind it.
std::string SplitAt(std::string& text, std::size_t blank) {
    std::string words(SubText(text, text.find_first_not_of(' ', blank)));
    text.resize(common::TrimmedLength(SubText(text, 0, blank)));
    return words;
}

}  // namespace

WrappedText::WrappedText(std::vector<std::string> rows, std::size_t rowLength)
    : rows_(std::move(rows)), rowLength_(rowLength) {
    for (std::string& row : rows_) row.resize(row.starts_with('\0') ? 0 : common::TrimmedLength(row));
}

std::optional<int> WrappedText::wrapLastWord() {
    if (rows_.size() == 1) return std::nullopt;
    const std::size_t blank = rows_.front().rfind(' ');
    if (rows_.front().size() < rowLength_ || blank == std::string::npos) return 0;

    // `carryOn` changes rows before it can find that the last one overflows, so it works on a copy
    // that is dropped on failure.
    WrappedText wrapped = *this;
    const std::string word = SplitAt(wrapped.rows_.front(), blank);
    if (!wrapped.carryOn(word)) return std::nullopt;
    *this = std::move(wrapped);
    return static_cast<int>(word.size());
}

void WrappedText::pullBackWords() {
    for (std::size_t index = 0; index + 1 < rows_.size() && pullWordInto(index); ++index) {
        while (pullWordInto(index)) continue;
        // The emptied row is taken out, and the rows below move up whole. Otherwise the next row,
        // which now has room, is filled in its turn.
        if (rows_[index + 1].empty()) {
            rows_.erase(rows_.begin() + index + 1);
            rows_.emplace_back();
            return;
        }
    }
}

bool WrappedText::breakParagraph(std::size_t position) {
    // Inserting comes first because it can fail, and the first row must then be unchanged.
    if (!insertRow(1, std::string(SubText(rows_.front(), position)))) return false;
    rows_.front() = Fitted(rows_.front(), position) + kParagraphMark;
    return true;
}

/// Puts the words at the start of the second row, and what no longer fits there at the start of the third.
bool WrappedText::carryOn(std::string words) {
    for (std::size_t index = 1; index < rows_.size(); ++index) {
        // Words that end a paragraph cannot be joined to the next row, which belongs to another
        // one.
        if (words.ends_with(kParagraphMark)) return insertRow(index, std::move(words));

        std::string& row = rows_[index];
        row = row.empty() ? words : words + ' ' + row;
        if (row.size() <= rowLength_) return true;
        // With rows of 10, "fox" before "jumps over" leaves "fox jumps" and carries "over" on. A
        // blank at index 10 would do too, as exactly 10 characters precede it. There is always one
        // to find, since the carried words are no longer than a row.
        words = SplitAt(row, row.rfind(' ', rowLength_));
    }
    return false;
}

bool WrappedText::insertRow(std::size_t index, std::string text) {
    if (index >= rows_.size() || !rows_.back().empty()) return false;
    rows_.pop_back();
    rows_.insert(rows_.begin() + index, std::move(text));
    return true;
}

/// False when the row ends a paragraph, or the next row has no word that fits.
bool WrappedText::pullWordInto(std::size_t index) {
    std::string& row = rows_[index];
    std::string& next = rows_[index + 1];
    if (next.empty() || row.ends_with(kParagraphMark)) return false;

    const std::size_t start = next.find_first_not_of(' ');
    // A non-empty row ends in a non-blank, so `start` is valid. For the last word, substr and the
    // erase below stop at the row's end.
    const std::string word = next.substr(start, next.find(' ', start) - start);
    const std::string longer = row.empty() ? word : row + ' ' + word;
    if (longer.size() > rowLength_) return false;

    row = longer;
    next.erase(0, start + word.size() + 1);
    return true;
}

}  // namespace runtime
