/*
 * Turns the raw characters of a value into the text its picture asks for. A number's picture first
 * has its counts written out, then a writer walks it from left to right and takes the next digit
 * at each digit position. Zero suppression, the floating dollar and the separators depend on what
 * has been written so far, so each number needs a fresh writer. Dates carry no such state and are
 * edited in one loop.
 */
#include "printer/page/value_editing.h"

#include <algorithm>

#include "common/padded_text.h"

namespace printer {
namespace {

// Bounds the expanded picture and then the finished text again, which can outgrow the picture by
// an inserted "$" or "0".
constexpr std::size_t kLongestEditedNumber = 150;

bool IsSuppressingDigit(char position) {
    return position == 'Z' || position == 'z' || position == '$';
}

bool IsDataPosition(char position) {
    return position == '9' || IsSuppressingDigit(position) || position == 'X' || position == 'x' ||
           position == 'A' || position == 'a';
}

std::string_view SignPairAtEnd(std::string_view picture) {
    if (picture.ends_with("CR")) return "CR";
    if (picture.ends_with("DB")) return "DB";
    return {};
}

/// Walks the picture once; the state is that of one number.
class NumberWriter {
public:
    NumberWriter(std::string_view value, bool negative, const NumberEditing& editing)
        : value_(value),
          negative_(negative),
          state_(editing.suppression),
          decimal_(editing.decimalComma ? ',' : '.'),
          grouping_(editing.decimalComma ? '.' : ',') {}

    // With suppression on, "001234" by "$Z,ZZ9.99" gives "$12.34": two zeros and the comma between
    // them are dropped, and the dollar waits for the 1.
    std::string edit(std::string picture) {
        if (decimal_ == ',') {
            for (char& position : picture) {
                if (position == ',' || position == '.') position = position == ',' ? '.' : ',';
            }
        }
        // A "$" in one of the first two places floats left of the first digit shown, and is no digit.
        const std::size_t dollar = picture.substr(0, 2).find('$');
        floatingDollar_ = dollar != std::string::npos;
        if (floatingDollar_) picture.erase(dollar, 1);
        // The pair is cut off before the walk, which would copy its letters as plain text. The
        // view is of a literal, so shortening the picture leaves it valid.
        const std::string_view signPair = SignPairAtEnd(picture);
        picture.resize(picture.size() - signPair.size());

        for (const char position : picture) {
            if (!take(position)) break;
        }
        if (!signPair.empty()) out_ += negative_ ? signPair : "  ";
        return finished();
    }

private:
    /// False when the value is used up at a digit position, which ends the number.
    bool take(char position) {
        if (position == '-') {
            out_ += negative_ ? '-' : ' ';
        } else if (position == '+') {
            out_ += negative_ ? '-' : '+';
        } else if (position == decimal_) {
            putDecimal();
        } else if (position == grouping_) {
            // Separators among suppressed zeros are suppressed with them.
            if (digitWritten_) out_ += grouping_;
        } else if (IsDataPosition(position)) {
            if (next_ >= value_.size()) return false;
            putDigit(position, value_[next_++]);
        } else if (state_ != kSuppressing || digitWritten_) {
            out_ += position;
        }
        return true;
    }

    // When all digits before it were suppressed, a 0 is put in front: "00050" by "ZZ9.99" gives
    // "0.50".
    void putDecimal() {
        if (!digitWritten_) {
            putShown('0');
        } else if (out_.back() == grouping_) {
            out_.pop_back();
        }
        out_ += decimal_;
        decimalSeen_ = true;
    }

    // The first digit other than zero ends suppression for good, and does so before the test that
    // drops zeros. Until then zeros are dropped even at a "9", but not after the decimal
    // character. A blank counts as a zero.
    void putDigit(char position, char digit) {
        if (IsSuppressingDigit(position) && state_ != kNotSuppressing) state_ = kSuppressing;
        const bool zero = digit == '0' || digit == ' ';
        if (state_ == kSuppressing && !zero) state_ = kNotSuppressing;
        if (state_ == kSuppressing && zero && !decimalSeen_) return;
        putShown(digit);
    }

    void putShown(char digit) {
        if (floatingDollar_ && !digitWritten_) out_ += '$';
        out_ += digit;
        digitWritten_ = true;
    }

    // Still suppressing here means that no other digit than zero ended it, so a zero amount such
    // as "0.00" becomes one blank, along with any sign or "CR".
    std::string finished() {
        const std::size_t first = out_.find_first_not_of(' ');
        const bool significant = first != std::string::npos && out_[first] >= '1' && out_[first] <= '9';
        if (state_ == kSuppressing && !significant) return " ";
        if (out_ == "-" || out_ == "+") return " ";
        if (out_.size() > kLongestEditedNumber) out_.resize(kLongestEditedNumber);
        return out_;
    }

    std::string_view value_;
    bool negative_;
    char state_;
    char decimal_;
    char grouping_;
    bool floatingDollar_ = false;
    bool decimalSeen_ = false;
    bool digitWritten_ = false;
    std::size_t next_ = 0;
    std::string out_;
};

}  // namespace

// The character before the bracket is already written, so "9(3)" appends two more and a count of 0
// takes it back. The count is capped at each digit, so a long one cannot overflow. A "(" with
// nothing before it is copied.
std::string ExpandPicture(std::string_view picture, std::size_t limit) {
    std::string expanded;
    for (std::size_t index = 0; index < picture.size() && expanded.size() < limit; ++index) {
        if (picture[index] != '(' || expanded.empty()) {
            expanded += picture[index];
            continue;
        }
        std::size_t count = 0;
        for (++index; index < picture.size() && picture[index] != ')'; ++index) {
            if (common::IsDigit(picture[index]))
                count = std::min<std::size_t>(count * 10 + picture[index] - '0', limit);
        }
        const char repeated = expanded.back();
        if (count == 0) expanded.pop_back();
        if (count > 1) expanded.append(std::min(count - 1, limit - expanded.size()), repeated);
    }
    return expanded;
}

std::string EditNumber(std::string_view value, bool negative, const NumberEditing& editing) {
    const std::string picture = ExpandPicture(common::Trimmed(editing.picture), kLongestEditedNumber);
    return NumberWriter(value, negative, editing).edit(picture);
}

// "31122024" by "DD/MM/YYYY" gives "31/12/2024". A value that is too short is filled up with
// blanks, and characters left over are ignored.
std::string EditDate(std::string_view value, std::string_view picture) {
    const std::size_t found = picture.find_first_not_of("9DMYdmy");
    const char separator = found == std::string_view::npos ? ' ' : picture[found];
    std::string edited;
    std::size_t next = 0;
    for (const char position : picture) {
        if (position == separator) {
            edited += separator;
        } else {
            edited += next < value.size() ? value[next++] : ' ';
        }
    }
    return edited;
}

}  // namespace printer
