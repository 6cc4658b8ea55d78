#include "runtime/window/frames/menu_text.h"

namespace runtime::display {
namespace {

constexpr char kMnemonic = '~';
constexpr char kSystemMnemonic = '&';
constexpr char kKeyAlignment = '\t';

std::string_view WithoutTrailingControls(std::string_view caption) {
    while (!caption.empty() && static_cast<unsigned char>(caption.back()) <= ' ') caption.remove_suffix(1);
    return caption;
}

bool StandsAlone(std::string_view text, std::size_t place) {
    const bool startsWord = place == 0 || text[place - 1] == ' ';
    const bool endsWord = place + 1 == text.size() || text[place + 1] == ' ';
    return startsWord && endsWord;
}

}  // namespace

std::string MenuItemText(std::string_view caption, bool hasKey) {
    caption = WithoutTrailingControls(caption);
    caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));

    std::string text;
    for (std::size_t place = 0; place < caption.size(); ++place) {
        const char character = caption[place];
        const bool afterTab = !text.empty() && text.back() == kKeyAlignment;
        if (character == kMnemonic) {
            text += kSystemMnemonic;
        } else if (character == kSystemMnemonic && StandsAlone(caption, place)) {
            text += "&&";
        } else if (character == ' ' && hasKey && afterTab) {
            continue;
        } else if (character == ' ' && hasKey && (text.ends_with(' ') || text.ends_with(".."))) {
            text += kKeyAlignment;
        } else {
            text += character;
        }
    }
    return text;
}

}  // namespace runtime::display
