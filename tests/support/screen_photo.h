// Photographs of the whole screen, for what the window's own context does not show: a dialog of the
// system's while it is still painting, or a menu that is open.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace support {

/// Writes a PNG file of the screen, in the current folder, or ends the process.
/// Only `area` of it, when given.
void PhotographScreen(const std::string& name, std::optional<RECT> area = std::nullopt);

}  // namespace support
