/*
 * Translates captions into the system's '&' form, and works out from that form what a control
 * displays. ConvertMnemonicText goes through the caption one character at a time with
 * AppendSystemCharacter.
 */
#include "runtime/window/base/mnemonic_text.h"

#include "runtime/core/records/letters.h"

namespace runtime::display {
namespace {

constexpr char kSystemMark = '&';

bool StandsAlone(std::string_view text, std::size_t index) {
    return (index == 0 || text[index - 1] == ' ') && (index + 1 == text.size() || text[index + 1] == ' ');
}

}  // namespace

std::string ConvertMnemonicText(std::string_view caption) {
    std::string converted;
    for (std::size_t index = 0; index < caption.size(); ++index)
        AppendSystemCharacter(converted, caption, index);
    return converted;
}

// The index must lie inside the caption. "A & B" becomes "A && B", but the '&' of "R&D" is copied
// once and so marks the D.
void AppendSystemCharacter(std::string& text, std::string_view caption, std::size_t index) {
    text += caption[index] == kMnemonicMark ? kSystemMark : caption[index];
    if (caption[index] == kSystemMark && StandsAlone(caption, index)) text += kSystemMark;
}

std::string_view WithoutTrailingControls(std::string_view caption) {
    while (!caption.empty() && static_cast<unsigned char>(caption.back()) <= ' ') caption.remove_suffix(1);
    return caption;
}

// "&Save && E&xit" gives the text "Save & Exit" with 8 underlined: the later mark, before the x,
// replaces the 0 of the S.
ShownCaption ShowCaption(std::string_view systemCaption) {
    ShownCaption shown;
    for (std::size_t index = 0; index < systemCaption.size(); ++index) {
        if (systemCaption[index] == kSystemMark) {
            // A mark at the very end marks nothing, and shows nothing either.
            if (++index == systemCaption.size()) break;
            if (systemCaption[index] != kSystemMark) shown.underlined = shown.text.size();
        }
        shown.text += systemCaption[index];
    }
    return shown;
}

}  // namespace runtime::display
