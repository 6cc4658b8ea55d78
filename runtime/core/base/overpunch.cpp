/*
 * Converts the last character of a number in place between a plain digit and one that also carries
 * the minus sign, in one of three forms. Empty input is left alone and counts as not negative.
 */
#include "runtime/core/base/overpunch.h"

#include <string_view>

#include "common/padded_text.h"

namespace runtime {
namespace {

constexpr std::string_view kPositiveLetters = "{ABCDEFGHI";
constexpr std::string_view kNegativeLetters = "}JKLMNOPQR";
constexpr char kNegativeBit = 0x40;
constexpr char kRuntimeShift = 0x10;

bool DecodeLetter(char& character, std::string_view letters) {
    const std::size_t digit = letters.find(character);
    if (digit == std::string_view::npos) return false;
    character = static_cast<char>('0' + digit);
    return true;
}

}  // namespace

bool DecodeSignDigit(std::span<char> digits, SignForm form) {
    if (digits.empty()) return false;
    char& last = digits.back();
    if (form == SignForm::Runtime) {
        const bool negative = static_cast<unsigned char>(last) < '0';
        // A stored '%' (0x25) becomes '5' (0x35).
        if (negative) last += kRuntimeShift;
        return negative;
    }
    // Positive letters are replaced too, so 'B' becomes '2' and the answer is false, while 'K'
    // becomes '2' with true. A character in neither list, such as a plain digit, stays as it is.
    if (form == SignForm::ProgramLetters)
        return !DecodeLetter(last, kPositiveLetters) && DecodeLetter(last, kNegativeLetters);

    const bool negative = (last & kNegativeBit) != 0;
    last &= ~kNegativeBit;
    return negative;
}

void EncodeSignDigit(std::span<char> digits, SignForm form) {
    if (digits.empty()) return;
    char& last = digits.back();
    if (form == SignForm::Runtime) {
        last -= kRuntimeShift;
    } else if (form == SignForm::ProgramBit) {
        last |= kNegativeBit;
    } else if (common::IsDigit(last)) {
        last = kNegativeLetters[last - '0'];
    }
}

}  // namespace runtime
