/*
 * Moves characters within a text so that the literals of a mask or date stay in place. places()
 * lists the data positions of a range, and the two shifts pass characters along that list;
 * inserting, erasing and entry from the right are shifts with different ends and incoming
 * characters. Ranges are cut to the edited length in places(), so callers need not check them.
 */
#include "runtime/fields/editing/entry_text.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "common/padded_text.h"
#include "runtime/fields/pictures/picture.h"

namespace runtime {
namespace {

constexpr std::string_view kMaskDataLetters = "X9A";
constexpr std::string_view kDateDataLetters = "MDYX9";

}  // namespace

EntryText::EntryText(std::string& text, const FieldFormat& format)
    : text_(text),
      length_(static_cast<int>(std::min(format.displayLength, kLongestPicture))),
      mask_(format.isMask || format.isDate() ? ParsePicture(format).expanded : ""),
      dataLetters_(format.isDate() ? kDateDataLetters : kMaskDataLetters),
      emptyCharacter_(format.isDate() ? '0' : ' ') {
    // Only ever lengthens the text. What lies beyond the edited length is kept and not touched.
    text_.resize(std::max(text_.size(), format.displayLength), ' ');
}

std::span<char> EntryText::characters() const {
    return common::Slice(std::span(text_), 0, length_);
}

bool EntryText::isMaskLiteral(int position) const {
    // Positions outside the mask count as data, and so does every position when there is no mask.
    if (position < 0 || position >= std::ssize(mask_)) return false;
    return dataLetters_.find(common::UpperCaseChar(mask_[position])) == std::string_view::npos;
}

int EntryText::endOfText() const {
    return static_cast<int>(common::TrimmedLength(std::string_view(text_).substr(0, length_)));
}

int EntryText::freePlaces(int end) const {
    const std::vector<int> candidates = places(0, end);
    const auto holdsSomething = [&](int place) {
        return text_[place] != emptyCharacter_ && text_[place] != ' ';
    };
    // In a date, zeros count as empty like blanks: "00/01/95" has 3 free places, before the 1. If
    // nothing is found, the whole list counts.
    return std::ranges::find_if(candidates, holdsSomething) - candidates.begin();
}

void EntryText::put(int position, char character) {
    if (position >= 0 && position < length_) text_[position] = character;
}

void EntryText::insertBlank(int position) {
    shiftRight(position, length_, ' ');
}

void EntryText::erase(int position) {
    shiftLeft(position, length_, ' ');
}

void EntryText::eraseToEnd(int position) {
    for (const int place : places(position, length_)) text_[place] = ' ';
}

void EntryText::clear() {
    std::ranges::fill(characters(), ' ');
}

void EntryText::pushFromRight(char character) {
    shiftLeft(0, length_, character);
}

void EntryText::eraseAndPullRight(int position) {
    // Erasing position 3 of the date part "01/23" gives "00/13".
    shiftRight(0, position + 1, emptyCharacter_);
}

std::vector<int> EntryText::places(int begin, int end) const {
    std::vector<int> found;
    for (int position = std::max(begin, 0); position < std::min(end, length_); ++position) {
        if (!isMaskLiteral(position)) found.push_back(position);
    }
    return found;
}

void EntryText::shiftLeft(int begin, int end, char incoming) {
    // Each swap puts down the character carried so far and picks up the next: a 5 pushed into
    // "12/34" gives "23/45", and the 1 drops out.
    for (const int place : places(begin, end) | std::views::reverse) std::swap(text_[place], incoming);
}

void EntryText::shiftRight(int begin, int end, char incoming) {
    // Going forwards carries characters to the right: a blank let in at 1 turns "12/34" into "1
    // /23".
    for (const int place : places(begin, end)) std::swap(text_[place], incoming);
}

}  // namespace runtime
