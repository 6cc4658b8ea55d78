#pragma once

#include <string>
#include <string_view>

namespace runtime::display {

/// A caption as the system wants it: '~' becomes '&', and an '&' that stands alone is doubled to be shown.
std::string ConvertMnemonicText(std::string_view caption);

}  // namespace runtime::display
