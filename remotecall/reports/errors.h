// The one sink for the error reports of both sides.
#pragma once

#include <string_view>

#include "remotecall/base/result.h"

namespace remotecall {

/// Appends a report to the file that LogFileName names, or else shows it in a message box. The text ends
/// at a zero byte, and is cut so that the whole report has at most 255 characters.
void ShowError(std::string_view text);

/// The same, followed by the code of the thread's last socket error.
void ShowSocketError(std::string_view text);

/// Reports `text` and answers false, for `return Fail("...")`.
bool Fail(std::string_view text);

/// Reports `text` and answers `result`, for an entry that refuses its caller's arguments.
Result Refuse(std::string_view text, Result result = Result::NotStarted);

}  // namespace remotecall
