// Text as COBOL keeps it: a fixed width, filled up with blanks, not terminated.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace common {

/// The length of `text` without trailing blanks and zero bytes.
constexpr std::size_t TrimmedLength(std::string_view text) {
    return text.find_last_not_of(std::string_view(" \0", 2)) + 1;
}

constexpr std::string_view Trimmed(std::string_view text) {
    return text.substr(0, TrimmedLength(text));
}

/// `text` up to its first zero byte; all of it when it has none.
constexpr std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// Whether `text` holds nothing but `character`. True of an empty text.
constexpr bool TextIsFilledWith(std::string_view text, char character) {
    return text.find_first_not_of(character) == std::string_view::npos;
}

/// Moves `text` into `field` as COBOL would: cut to fit, the rest filled with `fill`.
constexpr void CopyPadded(std::span<char> field, std::string_view text, char fill = ' ') {
    const auto end = std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
    std::fill(end, field.end(), fill);
}

constexpr bool IsDigit(int code) {
    return code >= '0' && code <= '9';
}

/// Raises "a" to "z" and nothing else, whatever the locale. Takes characters and key codes alike.
template <typename Code>
constexpr Code UpperCaseChar(Code code) {
    return code >= 'a' && code <= 'z' ? static_cast<Code>(code - 'a' + 'A') : code;
}

constexpr bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, UpperCaseChar<char>, UpperCaseChar<char>);
}

/// A `PIC X(Width)` item, for use inside records. `{}` gives zero bytes, as in a new record.
template <std::size_t Width>
class PaddedText {
public:
    PaddedText() = default;
    constexpr PaddedText(std::string_view text) { CopyPadded(characters_, text); }
    constexpr PaddedText(const char* text) : PaddedText(std::string_view(text)) {}

    /// All `Width` characters.
    constexpr std::string_view whole() const { return {characters_.data(), Width}; }
    constexpr std::string_view trimmed() const { return Trimmed(whole()); }
    constexpr bool isBlank() const { return trimmed().empty(); }
    constexpr std::span<char, Width> characters() { return characters_; }

    friend constexpr bool operator==(const PaddedText&, const PaddedText&) = default;

private:
    std::array<char, Width> characters_;
};

}  // namespace common
