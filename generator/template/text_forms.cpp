/*
 * Turns text into numbers and character data into its text forms for the macros.
 * CharacterLiteralCode() reads back the special forms that CharacterItemText() writes, and
 * ReadSignedDigits() adds a sign to what ReadDigits() finds.
 */
#include "generator/template/text_forms.h"

#include <algorithm>

#include "common/padded_text.h"

namespace generator {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Answers -1 for anything but a hex digit, so the caller can reject a malformed literal.
int HexValue(char character) {
    if (IsDigit(character)) return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return -1;
}

}  // namespace

std::int16_t ReadDigits(std::string_view text) {
    std::uint16_t value = 0;
    for (const char character : text) {
        // "12a3" gives 123. "70000" wraps to 70000 - 65536 = 4464, and "40000" comes out as
        // -25536.
        if (IsDigit(character)) value = static_cast<std::uint16_t>(value * 10 + (character - '0'));
    }
    return static_cast<std::int16_t>(value);
}

int ReadSignedDigits(std::string_view text) {
    const int value = ReadDigits(text);
    return text.starts_with('-') ? -value : value;
}

std::string NumberText(int number) {
    return std::to_string(number);
}

std::string CharacterItemText(std::span<const std::uint8_t> bytes, bool literalForms) {
    if (literalForms && !bytes.empty()) {
        // One zero byte in front decides, whatever follows it.
        if (bytes.front() == 0) return "LV";
        if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == ' '; })) return "SP";
    }
    // A lone zero byte comes this far only with the literal forms off, and then gives X'00'.
    if (bytes.size() == 1 && (bytes.front() < 32 || bytes.front() > 126)) {
        return std::string{'X', '\'', kHexDigits[bytes.front() >> 4], kHexDigits[bytes.front() & 0x0f], '\''};
    }
    const std::string_view text =
        common::Trimmed({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return text.empty() ? std::string(" ") : std::string(text);
}

int CharacterLiteralCode(std::string_view text) {
    // "X'1F'" gives 1 * 16 + 15 = 31. Text of another shape, such as "X'G1'", falls through to the
    // last line and gives the code of its first character, 88.
    if (text.size() >= 5 && (text[0] == 'X' || text[0] == 'x') && text[1] == '\'' && text[4] == '\'') {
        const int high = HexValue(text[2]);
        const int low = HexValue(text[3]);
        if (high >= 0 && low >= 0) return high * 16 + low;
    }
    if (text == "SP") return ' ';
    if (text == "LV") return 0;
    return text.empty() ? 0 : static_cast<std::uint8_t>(text.front());
}

}  // namespace generator
