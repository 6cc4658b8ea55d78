/*
 * Turns key codes into readable text and such text back into codes. Both directions search one
 * table first, then count function keys from kF1, and leave single characters and decimal numbers
 * to later steps. Code zero and the empty text stand for each other, and text that matches no form
 * also gives zero. Packed 16-bit codes are listed as plain numbers, without the table.
 */
#include "editor/propertypickers/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "common/bytes.h"

namespace editor {
namespace {

namespace key = runtime::key;

struct NamedKey {
    runtime::KeyCode code;
    std::string_view name;
};

constexpr std::array<NamedKey, 20> kNamedKeys{{
    {key::kBackspace, "Backspace"},
    {key::kTab, "Tab"},
    {key::kEnter, "Enter"},
    {key::kEscape, "Esc"},
    {key::kSpace, "Space"},
    {key::kBackTab, "BackTab"},
    {key::kHome, "Home"},
    {key::kUp, "Up"},
    {key::kPageUp, "PageUp"},
    {key::kLeft, "Left"},
    {key::kRight, "Right"},
    {key::kEnd, "End"},
    {key::kDown, "Down"},
    {key::kPageDown, "PageDown"},
    {key::kInsert, "Insert"},
    {key::kDelete, "Delete"},
    {key::kControlLeft, "Ctrl+Left"},
    {key::kControlRight, "Ctrl+Right"},
    {key::kControlUp, "Ctrl+Up"},
    {key::kControlDown, "Ctrl+Down"},
}};

constexpr std::size_t kLastNumberColumn = 28;
constexpr int kFunctionKeys = 10;

bool SameLetters(std::string_view left, std::string_view right) {
    // The sizes must match first, as std::equal reads as many characters from right as left has.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char one, char other) {
               return std::tolower(static_cast<unsigned char>(one)) ==
                      std::tolower(static_cast<unsigned char>(other));
           });
}

}  // namespace

std::string KeyName(runtime::KeyCode code) {
    if (code == 0) return "";
    for (const NamedKey& each : kNamedKeys) {
        if (each.code == code) return std::string(each.name);
    }
    if (code >= key::kF1 && code < key::kF1 + kFunctionKeys) return "F" + std::to_string(code - key::kF1 + 1);
    // Space is already found in the table, so this covers "!" (33) to "~" (126); other codes show
    // as decimal numbers.
    if (code > key::kSpace && code < 127) return std::string(1, static_cast<char>(code));
    return std::to_string(code);
}

runtime::KeyCode KeyCodeOfName(std::string_view name) {
    if (name.empty()) return 0;
    for (const NamedKey& each : kNamedKeys) {
        if (SameLetters(each.name, name)) return each.code;
    }
    if (name.size() >= 2 && (name.front() == 'F' || name.front() == 'f')) {
        const std::string digits(name.substr(1));
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
            // An overlong number saturates in strtol and fails the range check. "f3" gives kF1 +
            // 2, while "F12" falls through to 0.
            const long number = std::strtol(digits.c_str(), nullptr, 10);
            if (number >= 1 && number <= kFunctionKeys)
                return static_cast<runtime::KeyCode>(key::kF1 + number - 1);
        }
    }
    // Six characters leave room for "-32768"; requiring a digit leaves a lone "-" to the
    // single-character case.
    const bool isNumber = name.find_first_not_of("-0123456789") == std::string_view::npos &&
                          name.find_first_of("0123456789") != std::string_view::npos && name.size() <= 6;
    if (isNumber) return static_cast<runtime::KeyCode>(std::strtol(std::string(name).c_str(), nullptr, 10));
    if (name.size() == 1) return static_cast<runtime::KeyCode>(static_cast<unsigned char>(name.front()));
    return 0;
}

std::string KeyNumbers(std::string_view codes) {
    std::string shown;
    // An odd last byte is ignored. The length is tested before appending, so at 27 characters
    // "-32768 " still makes 34.
    for (std::size_t offset = 0; offset + 2 <= codes.size() && shown.size() < kLastNumberColumn; offset += 2)
        shown += std::to_string(common::Load<std::int16_t>(common::AsBytes(codes), offset)) + ' ';
    return shown;
}

}  // namespace editor
