#include <windows.h>

#include "runtime/core/seams/display/desktop.h"

namespace runtime::display {

Result RunProgram(const std::string& commandLine) {
    // Below 32 the system names what went wrong.
    constexpr UINT kLowestSuccess = 32;
    return ::WinExec(commandLine.c_str(), SW_SHOWNORMAL) < kLowestSuccess ? Result::Failed : Result::Ok;
}

}  // namespace runtime::display
