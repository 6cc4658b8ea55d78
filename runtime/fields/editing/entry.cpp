/*
 * Keeps a text and its cursor in step while keys change them. A key first moves or edits through
 * EntryText, or through RightAlignedNumber when digits come in from the right of a plain number,
 * and then settle() brings the cursor back to a position that takes input. Call start() before the
 * first key, and restart() after something else has rewritten the text, because both set up the
 * replace-on-typing flag and the count of free places that type() relies on.
 */
#include "runtime/fields/editing/entry.h"

#include <algorithm>
#include <utility>

#include "runtime/fields/editing/wrapped_text.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_rules.h"

namespace runtime {
namespace {

constexpr int kLeftwards = -1;
constexpr int kRightwards = 1;

}  // namespace

Entry::Entry(std::string& text, int& cursor, const FieldFormat& format, EntryMode mode)
    : format_(format), mode_(mode), text_(text, format), cursor_(cursor) {
    if (mode.rightAligned && text_.mask().empty() && ParsePicture(format).isNumber)
        number_.emplace(text, format);
}

void Entry::start(int position) {
    const bool followsText = mode_.justified && text_.mask().empty();
    if (!number_ && (followsText || mode_.shiftsLeft)) LeftJustifyText(text_.characters());
    cursor_ = followsText ? text_.endOfText() : position;
    restart();
}

void Entry::restart() {
    blankFirst_ = mode_.blankFirst;
    if (mode_.rightAligned && !number_) freePlaces_ = text_.freePlaces(text_.length());
    moveTo(number_ ? number_->start() : cursor_);
}

void Entry::moveTo(int position) {
    cursor_ = std::clamp(position, 0, text_.length());
    settle(kRightwards);
}

bool Entry::moveLeft() {
    if (cursor_ == 0) return false;
    // The answer can be true although the cursor ends where it was: before "(99" it goes from 1 to
    // 0, finds a literal there, and settles on 1 again.
    --cursor_;
    settle(kLeftwards);
    return true;
}

bool Entry::moveRight() {
    if (!mode_.justified && cursor_ >= text_.length() - 1) return false;
    if (!mode_.justified || cursor_ < text_.endOfText()) moveTo(cursor_ + 1);
    return true;
}

bool Entry::hasRoom() const {
    // A full justified text has its cursor behind the end, yet the first character still has room
    // if it replaces the text.
    return cursor_ < text_.length() || number_ || freePlaces_ > 0 || (blankFirst_ && mode_.justified);
}

Typing Entry::type(char character, bool inserts) {
    if (!hasRoom()) return Typing::Refused;
    const bool replaces = std::exchange(blankFirst_, false);
    if (replaces) replaceTextFor(character);

    if (number_) {
        const std::optional<int> position = number_->type(character, cursor_, inserts);
        return position ? advanceTo(*position) : Typing::Refused;
    }
    // Behind the end of a right-aligned mask or date, characters push the others left until the
    // free places are used up.
    if (cursor_ == text_.length() && freePlaces_ > 0) {
        text_.pushFromRight(character);
        return --freePlaces_ > 0 ? Typing::Done : Typing::FilledField;
    }
    if (!replaces && format_.isDate()) BlankFourDigitYear(text_.characters(), text_.mask(), cursor_);
    if (!replaces && inserts) text_.insertBlank(cursor_);
    // Typing among the free places themselves ends entry from the right: with 4 free and the
    // cursor at 2, only 2 lie before it, and a later push could drive the new character out.
    if (text_.freePlaces(cursor_) < freePlaces_) freePlaces_ = 0;
    text_.put(cursor_, character);
    return advanceTo(cursor_ + 1);
}

bool Entry::erase() {
    if (number_) {
        moveTo(number_->erase(cursor_));
    } else if (mode_.rightAligned) {
        text_.eraseAndPullRight(cursor_);
        freePlaces_ = std::min(freePlaces_ + 1, text_.freePlaces(text_.length()));
    } else {
        if (cursor_ == text_.length()) return false;
        text_.erase(cursor_);
    }
    return true;
}

bool Entry::eraseToEnd() {
    if (cursor_ == text_.length()) return false;
    if (number_) {
        moveTo(number_->eraseToEnd(cursor_));
    } else {
        text_.eraseToEnd(cursor_);
    }
    return true;
}

bool Entry::backspace() {
    const int before = cursor_;
    // The comparison catches a move that settled back on the same position, where erasing would
    // take the character under the cursor instead.
    return !mode_.rightAligned && moveLeft() && cursor_ < before && erase();
}

void Entry::dropParagraphMarkBeforeCursor() {
    const int last = text_.endOfText() - 1;
    if (last >= 0 && last < cursor_ && text_.characters()[last] == kParagraphMark) text_.put(last, ' ');
}

bool Entry::takesInput(int position) const {
    return number_ ? !number_->passesOver(position) : !text_.isMaskLiteral(position);
}

/// The cursor's position, or the nearest in one direction, that takes input.
std::optional<int> Entry::findInputPosition(int step) const {
    // The position behind the end is no literal, so a cursor there stays.
    if (takesInput(cursor_)) return cursor_;
    for (int position = cursor_ + step; position >= 0 && position < text_.length(); position += step) {
        if (takesInput(position)) return position;
    }
    return std::nullopt;
}

/// In a mask of nothing but literals the cursor stays where it is.
void Entry::settle(int step) {
    const std::optional<int> ahead = findInputPosition(step);
    cursor_ = ahead ? *ahead : findInputPosition(-step).value_or(cursor_);
}

/// A decimal point keeps the number, so that only its decimals need be typed.
void Entry::replaceTextFor(char character) {
    const std::span<char> characters = text_.characters();
    const auto point = std::ranges::find(characters, format_.decimalPoint());
    if (format_.isNumeric() && character == format_.decimalPoint() && point != characters.end() &&
        mode_.pointJumps) {
        // In "12.50" the cursor goes to 2, type() writes the point over itself, and the next digit
        // lands at 3.
        cursor_ = point - characters.begin();
        return;
    }
    text_.clear();
    if (number_) number_->start();
    if (mode_.justified || number_) moveTo(0);
}

Typing Entry::advanceTo(int position) {
    cursor_ = std::min(position, text_.length());
    // Must be decided before settle(). In the mask "99)" a digit typed at 1 leads to 2, where no
    // input position follows, and settle() then goes back to 1.
    const bool filled = cursor_ == text_.length() || !findInputPosition(kRightwards);
    settle(kRightwards);
    return filled ? Typing::FilledField : Typing::Done;
}

}  // namespace runtime
