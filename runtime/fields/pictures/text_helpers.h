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

/// The same, cut or filled up at the left.
std::string RightFitted(std::string_view text, std::size_t length, char fill = ' ');

/// As much of the range as lies inside the text.
std::string_view SubText(std::string_view text, std::size_t start,
                         std::size_t length = std::string_view::npos);

/// The number, from 1, of the first item that equals `item`; 0 for none. The items lie one after another
/// and are as long as that one. A shorter last one counts as filled up with blanks.
int FindItem(std::string_view items, std::string_view item);

}  // namespace runtime
