#include "winutil/system/running_tasks.h"

#include <tlhelp32.h>

#include <algorithm>
#include <string>

#include "common/handles.h"
#include "winutil/base/arguments.h"
#include "winutil/base/window_tools.h"
#include "winutil/files/path_parts.h"
#include "winutil/system/system_info.h"

namespace winutil {
namespace {

/// The program editor, which hides itself while the panel editor works for it.
constexpr std::string_view kProgramEditor = "rilo.exe";
constexpr DWORD kNoProcess = 0;

HWND FirstOf(const std::vector<HWND>& windows, auto matches) {
    const auto found = std::ranges::find_if(windows, matches);
    return found != windows.end() ? *found : nullptr;
}

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

/// From the top of the window order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    ::EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        DWORD owner = kNoProcess;
        ::GetWindowThreadProcessId(window, &owner);
        return owner != processId;
    });
    return windows;
}

DWORD AskProcessLibrary(const std::string& name) {
    const common::Library library(::LoadLibraryA("zlpsapi"));
    if (!library) return kNoProcess;
    auto* lookUp = common::FindEntry<DWORD WINAPI(const char*)>(library.get(), "zlGetNTProcessId");
    return lookUp != nullptr ? lookUp(name.c_str()) : kNoProcess;
}

/// The functions are found by name, since the first systems of the NT family lack them.
DWORD SearchSnapshot(const std::string& name) {
    const HMODULE kernel = ::GetModuleHandleA("KERNEL32.DLL");
    auto* take = common::FindEntry<decltype(::CreateToolhelp32Snapshot)>(kernel, "CreateToolhelp32Snapshot");
    auto* first = common::FindEntry<decltype(::Process32First)>(kernel, "Process32First");
    auto* next = common::FindEntry<decltype(::Process32Next)>(kernel, "Process32Next");
    if (take == nullptr || first == nullptr || next == nullptr) return kNoProcess;

    const common::KernelHandle snapshot(take(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 process{.dwSize = sizeof process};
    for (BOOL more = first(snapshot.get(), &process); more; more = next(snapshot.get(), &process)) {
        if (process.th32ProcessID == ::GetCurrentProcessId()) continue;
        if (::lstrcmpiA(SplitPath(process.szExeFile).fileName().c_str(), name.c_str()) == 0)
            return process.th32ProcessID;
    }
    return kNoProcess;
}

void BringForward(HWND window) {
    ::BringWindowToTop(window);
    ::SetForegroundWindow(window);
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
}

void Warn(const std::string& text) {
    ::MessageBoxA(nullptr, text.c_str(), "Program Already Running", MB_OK | MB_ICONWARNING);
}

void ActivateTask(DWORD processId, const std::string& name) {
    const HWND window =
        FirstOf(TopLevelWindowsOf(processId), [](HWND each) { return ::GetParent(each) == nullptr; });
    if (window == nullptr) return;
    if (::IsIconic(window) || ::IsWindowVisible(window)) {
        const HWND popup = ::GetLastActivePopup(window);
        BringForward(window);
        if (popup != window) ::BringWindowToTop(popup);
    } else if (name != kProgramEditor) {
        Warn(name + " is already running but is not visible");
    } else if (const HWND panelEditor = FindPanelEditor()) {
        BringForward(panelEditor);
    } else {
        Warn("Rilo is already running but is not visible\nIt is probably executing another program");
    }
}

}  // namespace

BOOL WINAPI zlIsTaskRunning(char* executableName, BOOL activate) {
    if (executableName == nullptr) return FALSE;
    std::string name = executableName;
    ::CharLowerA(name.data());
    // A name in lower case may be a literal, which cannot be written to.
    if (name != executableName) PutText(executableName, name);

    const DWORD processId = IsNtFamily() ? AskProcessLibrary(name) : SearchSnapshot(name);
    if (processId == kNoProcess) return FALSE;
    if (activate) ActivateTask(processId, name);
    return TRUE;
}

BOOL WINAPI ActivatePrevInstance(DWORD processId) {
    if (processId == kNoProcess) return 0;
    // The system gives programs hidden windows of its own, such as the input method's.
    const HWND window = FirstOf(TopLevelWindowsOf(processId), [](HWND each) {
        return ::IsWindowVisible(each) || ::GetWindow(each, GW_OWNER) == nullptr;
    });
    if (window == nullptr) return 1;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    return 0;
}

HWND WINAPI GetChildWindowByID(HWND parent, int id) {
    return FirstOf(ChildrenOf(parent), [&](HWND child) { return ::GetDlgCtrlID(child) == id; });
}

HWND WINAPI GetChildWindowByClass(HWND parent, const char* className) {
    return FirstOf(ChildrenOf(parent), [&](HWND child) { return HasClass(child, OrEmpty(className)); });
}

int WINAPI zlClosePLdEditor() {
    constexpr int kNotRunning = 1, kAskedToClose = 2;
    constexpr WPARAM kExitCommand = 26;
    const HWND editor = FindPanelEditor();
    if (editor == nullptr) return kNotRunning;
    ::PostMessageA(editor, WM_COMMAND, kExitCommand, 0);
    return kAskedToClose;
}

BOOL WINAPI zlAllowSetFGWin(DWORD processId) {
    const common::Library user(::LoadLibraryA("user32.dll"));
    if (!user) return FALSE;
    auto* allow = common::FindEntry<BOOL WINAPI(DWORD)>(user.get(), "AllowSetForegroundWindow");
    return allow != nullptr ? allow(processId) : TRUE;
}

}  // namespace winutil
