/*
 * Turns a menu item's caption into the text that the system's menu shows, with a tab before the
 * name of the key.
 */
#include "runtime/window/frames/menu_text.h"

#include "runtime/window/base/mnemonic_text.h"

namespace runtime::display {
namespace {

constexpr char kKeyAlignment = '\t';

}  // namespace

std::string MenuItemText(std::string_view caption, bool hasKey) {
    caption = WithoutTrailingControls(caption);
    // For a caption of blanks alone the search gives npos, which the minimum turns into the full
    // length, leaving an empty text.
    caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));

    std::string text;
    for (std::size_t place = 0; place < caption.size(); ++place) {
        const char character = caption[place];
        const bool afterTab = !text.empty() && text.back() == kKeyAlignment;
        if (character == ' ' && hasKey && afterTab) continue;
        // In "Open  F3" the first blank is copied and the second becomes the tab; in "Save.. F2"
        // the only blank does. Blanks right after the tab are skipped above.
        if (character == ' ' && hasKey && (text.ends_with(' ') || text.ends_with(".."))) {
            text += kKeyAlignment;
        } else {
            AppendSystemCharacter(text, caption, place);
        }
    }
    return text;
}

}  // namespace runtime::display
