/*
 * Aligns and changes the case of fixed-length fields in place, and cuts or pads texts for the
 * other operations. The three justifying functions share Place, and the case functions share
 * Raised and Lowered, which map byte to byte and so keep the length. Fitted, RightFitted and
 * SubText accept lengths and starts beyond the text.
 */
#include "runtime/fields/pictures/text_helpers.h"

#include <algorithm>

#include "common/padded_text.h"

namespace runtime {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

bool IsCapital(int code) {
    // In this ANSI range the accented capitals also lie 32 below their small letters, except for
    // 215, which is a sign and must stay as it is.
    constexpr int kFirstAccented = 192, kLastAccented = 222, kMultiplicationSign = 215;
    return (code >= 'A' && code <= 'Z') ||
           (code >= kFirstAccented && code <= kLastAccented && code != kMultiplicationSign);
}

char Raised(char character) {
    // The cast matters where char is signed: an accented letter would otherwise be negative and
    // miss the range.
    const int capital = static_cast<unsigned char>(character) - kCaseDistance;
    return IsCapital(capital) ? static_cast<char>(capital) : character;
}

char Lowered(char character) {
    const int code = static_cast<unsigned char>(character);
    return IsCapital(code) ? static_cast<char>(code + kCaseDistance) : character;
}

std::string_view WithoutOuterBlanks(std::string_view text) {
    text = SubText(text, text.find_first_not_of(' '));
    // For an all-blank text the search answers npos, and npos + 1 wraps to 0, which gives an empty
    // result.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Puts this many halves of the outer blanks in front.
void Place(std::span<char> text, std::size_t halves) {
    const std::string_view content = WithoutOuterBlanks({text.data(), text.size()});
    // Built as a separate string because the content points into the field that is about to be
    // overwritten. With three outer blanks, one half gives 3 * 1 / 2 = 1 in front, so the odd
    // blank goes to the right.
    const std::string placed = std::string((text.size() - content.size()) * halves / 2, ' ').append(content);
    common::CopyPadded(text, placed);
}

}  // namespace

void LeftJustifyText(std::span<char> text) {
    Place(text, 0);
}

void CenterText(std::span<char> text) {
    Place(text, 1);
}

void RightJustifyText(std::span<char> text) {
    Place(text, 2);
}

void UpperCaseText(std::span<char> text) {
    std::ranges::transform(text, text.begin(), Raised);
}

void LowerCaseText(std::span<char> text) {
    std::ranges::transform(text, text.begin(), Lowered);
}

void CapitalizeFirst(std::span<char> text) {
    const auto first = std::ranges::find_if(text, [](char character) { return character != ' '; });
    // A field of blanks has no first character to change.
    if (first != text.end()) *first = Raised(*first);
}

bool HasEmbeddedBlank(std::string_view text) {
    return WithoutOuterBlanks(text).find(' ') != std::string_view::npos;
}

bool IsAsciiLetter(char character) {
    const char capital = common::UpperCaseChar(character);
    return capital >= 'A' && capital <= 'Z';
}

std::string Fitted(std::string_view text, std::size_t length, char fill) {
    std::string fitted(text.substr(0, length));
    fitted.resize(length, fill);
    return fitted;
}

std::string RightFitted(std::string_view text, std::size_t length, char fill) {
    const std::size_t kept = std::min(text.size(), length);
    // The end of the text is kept: "1234" in three places gives "234", and "12" in four gives "
    // 12".
    return std::string(length - kept, fill).append(text.substr(text.size() - kept));
}

std::string_view SubText(std::string_view text, std::size_t start, std::size_t length) {
    // substr throws when the start lies beyond the end; the minimum lets callers pass npos from a
    // failed search.
    return text.substr(std::min(start, text.size()), length);
}

int FindItem(std::string_view items, std::string_view item) {
    // Items lie end to end, each as long as the one sought, and are numbered from 1. An empty item
    // must end the loop, since it would never advance.
    for (int number = 1; !items.empty() && !item.empty(); ++number, items = SubText(items, item.size())) {
        // Padding lets a last item match without its trailing blanks: "SI " is number 3 in
        // "ONETWOSI".
        if (Fitted(items, item.size()) == item) return number;
    }
    return 0;
}

}  // namespace runtime
