// The adapter's log, "qsa.dbg", written only while its switch is on.
#pragma once

#include <string_view>

namespace screenadapter {

/// Appends the piece exactly as given; callers write their own line ends. A file that cannot be written
/// loses the piece.
void Log(std::string_view piece);

/// The piece followed by CR LF.
void LogLine(std::string_view piece);

}  // namespace screenadapter
