/*
 * Polls the condition every ten milliseconds; it is tested before the deadline, so even a limit of
 * zero tries it once.
 */
#include "tests/support/wait.h"

#include <windows.h>

namespace support {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    constexpr DWORD kPauseMs = 10;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        ::Sleep(kPauseMs);
    }
    return true;
}

}  // namespace support
