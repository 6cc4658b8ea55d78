// The property list's row of a list of keys.
#pragma once

#include <string>
#include <string_view>

namespace editor {

/// The keys of a list of 16-bit codes as the property list shows them: each code and a blank, as far as
/// the row's 28 columns go.
std::string KeyNumbers(std::string_view codes);

}  // namespace editor
