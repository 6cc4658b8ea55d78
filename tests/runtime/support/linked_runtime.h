#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/runtime_client.h"

namespace support {

/// The runtime that is linked into this test, through its dispatcher.
RuntimeClient LinkedRuntime();

/// Every message box that it has shown, as "title: text", and each "beep". Questions are answered No.
std::vector<std::string>& ShownMessages();

/// Runs `action` at each later message box, in the user's place.
void OnMessageShown(std::function<void()> action);

}  // namespace support
