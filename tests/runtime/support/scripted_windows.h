// The system windows of the scripted display.
#pragma once

#include <string>
#include <vector>

namespace support {

/// What they were asked to do since the last call, each as a verb and a window's name: "create ORDER",
/// "destroy", "size", "activate", "scroll"; "show ORDER x" with the letter; "vbar ORDER 50" and "hbar".
std::vector<std::string> TakeWindowRequests();

/// The system makes this many more windows, and refuses the rest.
void LimitSystemWindows(int count);

}  // namespace support
