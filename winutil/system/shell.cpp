#include "winutil/system/shell.h"

#include <shellapi.h>
#include <shobjidl.h>

#include <array>

#include "winutil/base/arguments.h"
#include "winutil/files/file_system.h"
#include "winutil/files/path_parts.h"
#include "winutil/settings/settings_key.h"

namespace winutil {
namespace {

std::optional<std::string> SystemInfoToolPath() {
    const auto read = [](const char* key, const char* name) {
        return SettingsKey::open(HKEY_LOCAL_MACHINE, key).readPath(name);
    };
    std::optional<std::string> path = read("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
    if (!path) path = read("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
    if (path && IsDirectory(*path)) return WithTrailingBackslash(*path) + "msinfo32.exe";
    return path;
}

bool ShellHasTaskbarList() {
    const common::Library shell(::LoadLibraryA("shell32.dll"));
    return shell && ::GetProcAddress(shell.get(), "DllGetVersion") != nullptr;
}

void ChangeTaskbar(HWND window, decltype(&ITaskbarList::AddTab) change) {
    if (!::IsWindowVisible(window) || !ShellHasTaskbarList()) return;
    const bool initialised = SUCCEEDED(::CoInitialize(nullptr));
    ITaskbarList* taskbar = nullptr;
    if (SUCCEEDED(
            ::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&taskbar)))) {
        if (SUCCEEDED(taskbar->HrInit())) (taskbar->*change)(window);
        taskbar->Release();
    }
    if (initialised) ::CoUninitialize();
}

}  // namespace

BOOL WINAPI InvokeHelp(const char* helpFile, const char* keyword) {
    const bool searches = *OrEmpty(keyword) != '\0';
    return ::WinHelpA(::GetActiveWindow(), helpFile, searches ? HELP_PARTIALKEY : HELP_CONTENTS,
                      searches ? reinterpret_cast<ULONG_PTR>(keyword) : 0) != FALSE;
}

BOOL WINAPI zlWinHelp(const char* helpFile) {
    return ::WinHelpA(::GetActiveWindow(), helpFile, HELP_FINDER, 0);
}

HINSTANCE WINAPI zlShellEx(const char* file, const char* parameters, int show) {
    return ::ShellExecuteA(nullptr, "open", OrEmpty(file), parameters, nullptr, show);
}

int WINAPI zlGetDefaultBrowser(const char* document, char* program) {
    std::array<char, MAX_PATH> path{};
    const HINSTANCE answer = ::FindExecutableA(OrEmpty(document), nullptr, path.data());
    PutText(program, path.data());
    return reinterpret_cast<INT_PTR>(answer) > HINSTANCE_ERROR ? 0 : 1;
}

BOOL WINAPI zlAboutSystemInfo() {
    const std::optional<std::string> path = SystemInfoToolPath();
    if (!path || !Exists(*path)) return FALSE;
    // Without the quotes, the path up to a blank could name another program.
    return ::WinExec(('"' + *path + '"').c_str(), SW_SHOWNORMAL) >= HINSTANCE_ERROR;
}

void WINAPI zlAddTaskbarTab(HWND window) {
    ChangeTaskbar(window, &ITaskbarList::AddTab);
}

void WINAPI zlDeleteTaskbarTab(HWND window) {
    ChangeTaskbar(window, &ITaskbarList::DeleteTab);
}

}  // namespace winutil
