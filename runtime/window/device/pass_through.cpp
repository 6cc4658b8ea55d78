/*
 * Turns a text with backslash escapes into raw bytes and hands them to a printer in one packet.
 * DecodePassThrough takes one byte after another off the front of its view until the text or the
 * room in the packet ends, and SendPrinterPassThrough puts the count in front.
 */
#include "runtime/window/device/pass_through.h"

#include <charconv>
#include <optional>

#include "common/bytes.h"

namespace runtime::display {
namespace {

/// The whole escape, its count of bytes included.
constexpr std::size_t kLongestPacket = 3000;
constexpr std::size_t kLongestPassThrough = kLongestPacket - sizeof(std::uint16_t);
constexpr char kEscape = '\\';

std::optional<std::uint8_t> LeadingHexByte(std::string_view text) {
    constexpr int kHexadecimal = 16;
    const std::string_view digits = text.substr(0, 2);
    // Checked beforehand, because from_chars would also take upper-case digits and would read "1g"
    // as 1.
    if (digits.size() < 2 || digits.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return {};
    std::uint8_t byte = 0;
    std::from_chars(digits.begin(), digits.end(), byte, kHexadecimal);
    return byte;
}

/// Takes what stands for one byte off the text, which must not be empty.
char TakeByte(std::string_view& text) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (text.front() == kEscape && text.size() > 1) {
        text.remove_prefix(1);
        if (const auto byte = LeadingHexByte(text)) {
            text.remove_prefix(2);
            return static_cast<char>(*byte);
        }
    }
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

}  // namespace

std::string DecodePassThrough(std::string_view text) {
    std::string bytes;
    while (!text.empty() && bytes.size() < kLongestPassThrough) bytes += TakeByte(text);
    return bytes;
}

void SendPrinterPassThrough(HDC context, std::string_view text) {
    const std::string bytes = DecodePassThrough(text);
    // The limit on decoded bytes keeps this cast from cutting anything off.
    const auto count = static_cast<std::uint16_t>(bytes.size());
    const std::string packet = std::string(common::AsText(common::BytesOf(count))) + bytes;
    ::Escape(context, PASSTHROUGH, packet.size(), packet.data(), nullptr);
}

}  // namespace runtime::display
