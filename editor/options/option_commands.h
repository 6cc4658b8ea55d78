// The main window's menu commands that open an option dialog.
#pragma once

#include <cstdint>

namespace editor {

/// Carries out the command if it is one of the option dialogs, and answers whether it was.
bool RunOptionCommand(std::int16_t menuId);

}  // namespace editor
