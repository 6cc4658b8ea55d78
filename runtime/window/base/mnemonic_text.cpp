#include "runtime/window/base/mnemonic_text.h"

#include "runtime/core/records/letters.h"

namespace runtime::display {
namespace {

bool StandsAlone(std::string_view text, std::size_t index) {
    return (index == 0 || text[index - 1] == ' ') && (index + 1 == text.size() || text[index + 1] == ' ');
}

}  // namespace

std::string ConvertMnemonicText(std::string_view caption) {
    std::string converted;
    for (std::size_t index = 0; index < caption.size(); ++index) {
        converted += caption[index] == kMnemonicMark ? '&' : caption[index];
        if (caption[index] == '&' && StandsAlone(caption, index)) converted += '&';
    }
    return converted;
}

}  // namespace runtime::display
