#include "runtime/core/properties/property_text.h"

#include <bitset>
#include <climits>

#include "runtime/core/base/number_text.h"

namespace runtime {
namespace {

constexpr std::size_t kDigits = 5;
constexpr std::size_t kNumberSize = sizeof(std::int16_t);

std::string NumberText(int number) {
    return FormatNumber(std::abs(number), kDigits) + (number < 0 ? "- " : "  ");
}

bool IsSeparator(char character) {
    return static_cast<std::uint8_t>(character) <= ' ';
}

/// Cuts the first `length` characters off the text, or all that it has, and answers them.
std::string_view Take(std::string_view& text, std::size_t length) {
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

void SkipSeparators(std::string_view& text) {
    Take(text, std::ranges::find_if_not(text, IsSeparator) - text.begin());
}

std::string_view TakeToken(std::string_view& text) {
    SkipSeparators(text);
    return Take(text, std::ranges::find_if(text, IsSeparator) - text.begin());
}

std::uint8_t TakeBits(std::string_view& text, std::uint8_t byte) {
    SkipSeparators(text);
    std::bitset<CHAR_BIT> bits(byte);
    std::size_t bit = bits.size();
    for (const char digit : Take(text, bits.size())) {
        --bit;
        if (digit == '0' || digit == '1') bits[bit] = digit == '1';
    }
    Take(text, 1);
    return static_cast<std::uint8_t>(bits.to_ulong());
}

}  // namespace

bool IsRaw(PropertyFormat format) {
    return format != PropertyFormat::Numbers && format != PropertyFormat::Bytes &&
           format != PropertyFormat::Bits;
}

std::string PropertyValueToText(common::ConstBytes value, PropertyFormat format) {
    std::string text;
    switch (format) {
        case PropertyFormat::Numbers:
            for (std::size_t offset = 0; common::Holds(value, offset, kNumberSize); offset += kNumberSize) {
                text += NumberText(common::Load<std::int16_t>(value, offset));
            }
            return text;
        case PropertyFormat::Bytes:
            for (const std::uint8_t byte : value) text += NumberText(byte);
            return text;
        case PropertyFormat::Bits:
            for (const std::uint8_t byte : value) text += std::bitset<CHAR_BIT>(byte).to_string() + ' ';
            return text;
    }
    return std::string(common::AsText(value));
}

void PropertyTextToValue(std::string_view text, common::Bytes value, PropertyFormat format) {
    switch (format) {
        case PropertyFormat::Numbers:
            for (std::size_t offset = 0; common::Holds(value, offset, kNumberSize); offset += kNumberSize) {
                common::Store(value, offset, ParseSignedNumber(TakeToken(text)));
            }
            return;
        case PropertyFormat::Bytes:
            for (std::uint8_t& byte : value) byte = static_cast<std::uint8_t>(ParseNumber(TakeToken(text)));
            return;
        case PropertyFormat::Bits:
            for (std::uint8_t& byte : value) byte = TakeBits(text, byte);
            return;
    }
    common::CopyClipped(value, common::AsBytes(text));
}

}  // namespace runtime
