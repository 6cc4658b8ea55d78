// Small changes to typed text, made in place.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace runtime {

void LeftJustifyText(std::span<char> text);
void RightJustifyText(std::span<char> text);
void CenterText(std::span<char> text);

/// These know the letters of ISO 8859-1.
void UpperCaseText(std::span<char> text);
void LowerCaseText(std::span<char> text);
/// Raises the first character that is not a blank.
void CapitalizeFirst(std::span<char> text);

/// Whether a blank stands between other characters.
bool HasEmbeddedBlank(std::string_view text);

bool IsAsciiLetter(char character);

/// A copy of exactly this length: cut, or filled up.
std::string Fitted(std::string_view text, std::size_t length, char fill = ' ');

/// As much of the range as lies inside the text.
std::string_view SubText(std::string_view text, std::size_t start,
                         std::size_t length = std::string_view::npos);

}  // namespace runtime
