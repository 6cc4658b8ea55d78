#include "winutil/system/processes.h"

#include <memory>

#include "common/environment.h"
#include "common/handles.h"
#include "winutil/base/arguments.h"

namespace winutil {
namespace {

constexpr char kPathVariable[] = "PATH";

std::optional<PROCESS_INFORMATION> Start(std::string commandLine, int show) {
    STARTUPINFOA startup{
        .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = static_cast<WORD>(show)};
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                          nullptr, &startup, &started)) {
        return std::nullopt;
    }
    return started;
}

/// The caller's own PATH is changed for the moment, since the program is looked for on that one.
std::optional<PROCESS_INFORMATION> StartWithDirectory(const char* commandLine, int show,
                                                      const std::string& directory) {
    if (directory.empty()) return Start(commandLine, show);
    const std::optional<std::string> path = common::ReadEnvironment(kPathVariable);
    if (!::SetEnvironmentVariableA(kPathVariable, (directory + ';' + path.value_or("")).c_str()))
        return std::nullopt;
    const std::optional<PROCESS_INFORMATION> started = Start(commandLine, show);
    ::SetEnvironmentVariableA(kPathVariable, path ? path->c_str() : nullptr);
    return started;
}

struct WaitRequest {
    DWORD askingThread;
    common::KernelHandle process;
    common::Library library;  // Keeps the waiter's code loaded, whatever the caller frees.
};

DWORD WINAPI WaitAndTell(void* parameter) {
    std::unique_ptr<WaitRequest> request(static_cast<WaitRequest*>(parameter));
    ::WaitForSingleObject(request->process.get(), INFINITE);
    ::PostThreadMessageA(request->askingThread, kProcessEndedMessage, 0, 0);
    const HMODULE library = request->library.detach();
    request.reset();
    ::FreeLibraryAndExitThread(library, 0);
}

common::KernelHandle Duplicate(HANDLE handle) {
    HANDLE copy = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), handle, ::GetCurrentProcess(), &copy, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    return common::KernelHandle(copy);
}

common::Library HoldOwnModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kPathVariable, &module);
    return common::Library(module);
}

}  // namespace

HANDLE WINAPI StartProgram(const char* commandLine, const char* directory, int show, DWORD wait,
                           DWORD* processId) {
    const std::optional<PROCESS_INFORMATION> started =
        StartWithDirectory(OrEmpty(commandLine), show, OrEmpty(directory));
    if (!started) return nullptr;
    const common::KernelHandle thread(started->hThread);
    Put(processId, started->dwProcessId);
    if (LOWORD(wait) != 0) ::WaitForSingleObject(started->hProcess, INFINITE);
    return started->hProcess;
}

BOOL WINAPI TaskWaitForTerminate(HANDLE process) {
    auto* request = new WaitRequest{::GetCurrentThreadId(), Duplicate(process), HoldOwnModule()};
    const common::KernelHandle thread(::CreateThread(nullptr, 0, WaitAndTell, request, 0, nullptr));
    if (!thread) delete request;
    return static_cast<bool>(thread);
}

BOOL WINAPI DestroyProcess(HANDLE process) {
    return ::TerminateProcess(process, 0);
}

}  // namespace winutil
