#include "runtime/window/base/mnemonic_text.h"

namespace runtime::display {
namespace {

bool StandsAlone(std::string_view text, std::size_t index) {
    return (index == 0 || text[index - 1] == ' ') && (index + 1 == text.size() || text[index + 1] == ' ');
}

}  // namespace

std::string ConvertMnemonicText(std::string_view caption, MnemonicMark mark) {
    std::string converted;
    for (std::size_t index = 0; index < caption.size(); ++index) {
        const char character = caption[index];
        if (character != '~') converted += character;
        if (character == '~' ? mark == MnemonicMark::Converted
                             : character == '&' && StandsAlone(caption, index)) {
            converted += '&';
        }
    }
    return converted;
}

}  // namespace runtime::display
