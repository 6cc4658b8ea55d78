/*
 * A key is handled by reducing the shown text to its bare digits, changing those, and formatting
 * the whole number anew. `digitsAround` divides the digits at the point and the cursor, the
 * editing operations change that copy, and `show` writes the text and finds the cursor's new
 * place. `point_` and `negative_` carry over from key to key, so `start` must run first, and again
 * after the text was changed from outside.
 */
#include "runtime/fields/editing/right_aligned_number.h"

#include <algorithm>

#include "common/padded_text.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

/// A minus sign, and the first letters of "CR" and "DB".
constexpr std::string_view kNegativeMarks = "-CD";

std::string DigitsOf(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), common::IsDigit);
    return digits;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    // For "000" the search gives npos, which `SubText` has to accept as a start.
    return SubText(digits, digits.find_first_not_of('0'));
}

}  // namespace

// The layout is parsed from the member, since the parameter has been moved from by then. This
// relies on the order in which the members are declared.
RightAlignedNumber::RightAlignedNumber(std::string& text, FieldFormat format)
    : text_(text),
      format_(std::move(format)),
      layout_(ParsePicture(format_)),
      wholePlaces_(DigitPlaces(format_, layout_, ValueForm::Runtime) - layout_.decimals) {}

int RightAlignedNumber::start() {
    negative_ = layout_.signPosition && text_.find_first_of(kNegativeMarks) != std::string::npos;
    alignLeft();
    // On a leading zero the cursor goes to the point, where new digits come in: "0.00" starts at
    // 1.
    if (text_.starts_with('0')) return point_;
    return text_.starts_with("-0") ? 1 : 0;
}

bool RightAlignedNumber::passesOver(int position) const {
    if (position != point_) return DigitsOf(SubText(text_, position, 1)).empty();
    return layout_.decimals > 0 && WithoutLeadingZeros(digitsAround(point_).whole).size() >= wholePlaces_;
}

std::optional<int> RightAlignedNumber::type(char character, int cursor, bool inserts) {
    Digits digits = digitsAround(cursor);
    if (common::IsDigit(character)) return typeDigit(character, std::move(digits), inserts);

    if ((character == '-' || character == '+') && layout_.signPosition) {
        negative_ = character == '-';
        return show(digits);
    }
    if ((character == '.' || character == format_.decimalPoint()) && layout_.decimalPosition) {
        // Typed on the 3 of "1,234.56", the point keeps the whole digits "12" and both decimals,
        // and the cursor goes to the first decimal.
        if (!digits.cursorInFraction) digits.whole.resize(digits.cursor);
        return show({digits.whole, digits.fraction, true, 0});
    }
    return std::nullopt;
}

int RightAlignedNumber::erase(int cursor) {
    Digits digits = digitsAround(cursor);
    if (cursor == point_ && digits.cursor > 0) --digits.cursor;
    // Behind the last digit of a part the index equals the part's length, and nothing is erased.
    digits.part().erase(digits.cursor, 1);
    return show(digits);
}

int RightAlignedNumber::eraseToEnd(int cursor) {
    Digits digits = digitsAround(cursor);
    digits.part().resize(digits.cursor);
    if (!digits.cursorInFraction) digits.fraction.clear();
    return show(digits);
}

RightAlignedNumber::Digits RightAlignedNumber::digitsAround(int cursor) const {
    Digits digits{DigitsOf(SubText(text_, 0, point_)), DigitsOf(SubText(text_, point_))};
    digits.cursorInFraction = cursor > point_;
    digits.cursor = DigitsOf(SubText(text_, 0, cursor)).size();
    if (digits.cursorInFraction) digits.cursor -= digits.whole.size();
    return digits;
}

std::optional<int> RightAlignedNumber::typeDigit(char digit, Digits digits, bool inserts) {
    if (digits.cursorInFraction && digits.cursor >= layout_.decimals) return std::nullopt;
    // At the end of the part there is nothing to overwrite, so this appends in either mode.
    // `digits` is a copy, so a refusal below leaves the text as it was.
    digits.part().replace(digits.cursor++, inserts ? 0 : 1, 1, digit);
    // With four whole places, a 5 behind "1234" is refused, but "0" and a 5 count as one digit.
    if (WithoutLeadingZeros(digits.whole).size() > wholePlaces_) return std::nullopt;
    return show(digits);
}

int RightAlignedNumber::show(const Digits& digits) {
    const std::string fraction = Fitted(digits.fraction, layout_.decimals, '0');
    const std::string value =
        EncodeNumber(format_, layout_, {digits.whole + fraction, negative_}, ValueForm::Runtime);
    text_ = FormatForDisplay(format_, value, ValueForm::Runtime);

    // A picture that suppresses every digit of a zero would leave no place to type the decimals.
    if (layout_.decimalPosition && text_.find(format_.decimalPoint()) == std::string::npos) {
        text_ = Fitted(format_.decimalPoint() + fraction, text_.size());
    }
    alignLeft();
    return positionOfCursor(digits);
}

void RightAlignedNumber::alignLeft() {
    const std::size_t leadingBlanks = text_.find_first_not_of(' ');
    LeftJustifyText(text_);
    if (leadingBlanks == std::string::npos) {
        point_ = 0;
    } else if (layout_.decimalPosition) {
        point_ = static_cast<int>(std::min(text_.find(format_.decimalPoint()), common::TrimmedLength(text_)));
    } else {
        // The picture's end, shifted as far as the number was. With a picture of six characters, "
        // 12  " gives 4 and not 2, so blank places behind the digits stay in front of `point_`.
        // The inner minimum keeps the subtraction from wrapping around.
        const std::size_t end = layout_.expanded.size() - std::min(leadingBlanks, layout_.expanded.size());
        point_ = static_cast<int>(std::max(end, common::TrimmedLength(text_)));
    }
}

int RightAlignedNumber::positionOfCursor(const Digits& digits) const {
    if (digits.cursorInFraction) return point_ + 1 + static_cast<int>(digits.cursor);

    // Separators and leading zeros come and go, but the digits between the cursor and the point stay.
    std::size_t behindCursor = digits.whole.size() - digits.cursor;
    // Erasing the 2 of "1,234.56" leaves two digits behind the cursor. Counted back from the point
    // of "134.56", they put it on the 3.
    int cursor = point_;
    for (int position = point_ - 1; position >= 0 && behindCursor > 0; --position) {
        if (!common::IsDigit(text_[position])) continue;
        cursor = position;
        --behindCursor;
    }
    return cursor;
}

}  // namespace runtime
