#pragma once

#include <optional>
#include <string>

namespace support {

/// Waits for a message box with this title, presses a button (`IDOK`, `IDNO`...) and answers the
/// box's text; nothing if no such box appears. Call it from another thread than the one that blocks.
std::optional<std::string> AnswerMessageBox(const std::string& title, int button);

}  // namespace support
