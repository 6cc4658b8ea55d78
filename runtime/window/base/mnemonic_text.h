#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::display {

/// A caption as the system wants it: '~' becomes '&', and an '&' that stands alone is doubled to be shown.
std::string ConvertMnemonicText(std::string_view caption);

/// Appends the character of the caption at `index` in that form.
void AppendSystemCharacter(std::string& text, std::string_view caption, std::size_t index);

/// A caption or a title without the blanks and control characters at its end.
std::string_view WithoutTrailingControls(std::string_view caption);

/// What a control shows of a caption in the system's form: each '&' is taken away, the character after it
/// is underlined, and "&&" shows one '&'.
struct ShownCaption {
    std::string text;
    /// Of the underlined character in `text`: the last marked, as for the fields that the runtime draws.
    std::optional<std::size_t> underlined;
};
ShownCaption ShowCaption(std::string_view systemCaption);

}  // namespace runtime::display
