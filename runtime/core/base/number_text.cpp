#include "runtime/core/base/number_text.h"

#include <ctime>

#include "common/padded_text.h"

namespace runtime {
namespace {

constexpr std::size_t kMostDigits = 5;
constexpr std::string_view kHexDigits = "0123456789abcdef";

int HexDigitValue(char digit) {
    return digit < 'a' ? digit - '0' : digit - 'a' + 10;
}

}  // namespace

std::string FormatNumber(int value, std::size_t width) {
    std::string text(width, '0');
    auto rest = static_cast<std::uint16_t>(value);
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, rest /= 10) *digit += rest % 10;
    return text;
}

std::string FormatFreeNumber(int value) {
    const auto number = static_cast<std::int16_t>(value);
    std::string text = std::to_string(number);
    text.resize(kMostDigits + (number < 0 ? 1 : 0), ' ');
    return text;
}

std::int16_t ParseNumber(std::string_view text) {
    std::uint16_t number = 0;
    for (const char character : text) {
        if (common::IsDigit(character)) number = number * 10 + (character - '0');
    }
    return static_cast<std::int16_t>(number);
}

std::int16_t ParseSignedNumber(std::string_view text) {
    const int sign = text.find('-') == std::string_view::npos ? 1 : -1;
    return static_cast<std::int16_t>(sign * ParseNumber(text));
}

std::string FormatHexLiteral(std::uint8_t byte) {
    return {'x', '"', kHexDigits[byte / 16], kHexDigits[byte % 16], '"'};
}

std::uint8_t ParseHexLiteral(std::string_view literal) {
    constexpr std::size_t kFirstDigit = 2;
    if (literal.size() < kFirstDigit + 2) return 0;
    return HexDigitValue(literal[kFirstDigit]) * 16 + HexDigitValue(literal[kFirstDigit + 1]);
}

std::string FormatTodayDate() {
    const std::time_t now = std::time(nullptr);
    const std::tm& today = *std::localtime(&now);
    return FormatNumber(today.tm_mon + 1, 2) + '/' + FormatNumber(today.tm_mday, 2) + '/' +
           FormatNumber(today.tm_year + 1900, 4);
}

}  // namespace runtime
