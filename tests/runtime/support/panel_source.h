#pragma once

#include <string>

#include "tests/support/runtime_client.h"

namespace support {

/// Compiles panels and menus, written as in docs/panel-language.md, into a panel file that stays open in
/// `runtime`. Options must be set before, since this opens the first window.
void CompilePanels(const RuntimeClient& runtime, const std::string& source,
                   const std::string& fileName = "test.pan");

runtime::Name FirstPanelName(const std::string& source);

}  // namespace support
