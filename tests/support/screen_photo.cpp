#include "tests/support/screen_photo.h"

#include <windows.h>

#include "common/handles.h"
#include "tests/support/files.h"
#include "tests/support/require.h"
#include "tests/support/wait.h"

namespace support {
namespace {

/// The desktop's own tool takes the picture, and needs to be told where to in its own terms.
std::string HostPathOf(const std::string& name) {
    using ToHostPath = char*(const WCHAR*);
    const auto convert =
        common::FindEntry<ToHostPath>(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    std::wstring full(MAX_PATH, L'\0');
    full.resize(
        ::GetFullPathNameW(std::wstring(name.begin(), name.end()).c_str(), MAX_PATH, full.data(), nullptr));
    if (convert == nullptr) return "";
    char* const converted = convert(full.c_str());
    if (converted == nullptr) return "";
    std::string path(converted);
    ::HeapFree(::GetProcessHeap(), 0, converted);
    return path;
}

}  // namespace

void PhotographScreen(const std::string& name, std::optional<RECT> area) {
    const std::string target = HostPathOf(name);
    Require(!target.empty(), "find where to put " + name);
    // The system gives no handle of a process of the desktop's own, so the picture is renamed only once it
    // is whole, and waited for.
    const std::string crop = area ? " -crop " + std::to_string(area->right - area->left) + 'x' +
                                        std::to_string(area->bottom - area->top) + '+' +
                                        std::to_string(area->left) + '+' + std::to_string(area->top)
                                  : "";
    std::string command = R"(Z:\bin\sh -c "import -window root)" + crop + " png:'" + target +
                          ".part' && mv '" + target + ".part' '" + target + "'\"";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                          nullptr, &startup, &process);
    Require(started != FALSE, "start the photographer");
    const common::KernelHandle thread(process.hThread);
    const common::KernelHandle running(process.hProcess);
    Require(WaitUntil([&] { return FileExists(name); }), "photograph the screen as " + name);
}

}  // namespace support
