#pragma once

#include <string>
#include <string_view>

namespace runtime::display {

enum class MnemonicMark { Converted, Dropped };

/// A caption as the system wants it: '~' becomes '&', and an '&' that stands alone is doubled to be shown.
std::string ConvertMnemonicText(std::string_view caption, MnemonicMark mark = MnemonicMark::Converted);

}  // namespace runtime::display
