#include "tests/random_calls/call_watch.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

namespace random_calls {
namespace {

constexpr auto kDialogLook = std::chrono::milliseconds(50);

/// What the process was doing, for a crash, which the watch's thread does not see coming.
std::string* shownOnCrash = nullptr;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    std::printf("Crashed with exception %08lX in %s\n", exception->ExceptionRecord->ExceptionCode,
                shownOnCrash != nullptr ? shownOnCrash->c_str() : "the set-up");
    std::fflush(stdout);
    return EXCEPTION_EXECUTE_HANDLER;
}

/// The user's answers to what a call shows.
struct Answers {
    std::map<HWND, int> pressesByDialog;
    /// In the current call. A call that asks again and again wants what no button gives, such as a
    /// valid value in a field, so the user then closes the windows of panels too.
    int answered = 0;
};
constexpr int kAnswersBeforeClosing = 5;

bool IsShownByThisProcess(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId() && ::IsWindowVisible(window);
}

/// Presses Cancel, No and OK in turn in every dialog of the process, never Yes, which in the runtime's
/// own questions ends the program; and Esc in every menu that waits for a choice.
BOOL CALLBACK AnswerDialog(HWND window, LPARAM context) {
    if (!IsShownByThisProcess(window)) return TRUE;
    auto& answers = *reinterpret_cast<Answers*>(context);
    char className[16]{};
    ::GetClassNameA(window, className, sizeof className);
    if (std::string_view(className) == "#32768") {
        ::PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (std::string_view(className) == "#32770") {
        static constexpr int kButtons[]{IDCANCEL, IDNO, IDOK};
        ::PostMessageA(window, WM_COMMAND, kButtons[answers.pressesByDialog[window]++ % std::size(kButtons)],
                       0);
        ++answers.answered;
    }
    return TRUE;
}

BOOL CALLBACK CloseWindow(HWND window, LPARAM) {
    if (IsShownByThisProcess(window)) ::PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

/// "pld.dll+0x1234", for an address in the code of a module, which a link map of it then names.
std::string PlaceOf(std::uintptr_t address) {
    HMODULE module = nullptr;
    if (!::GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<const char*>(address), &module)) {
        return {};
    }
    char path[MAX_PATH]{};
    ::GetModuleFileNameA(module, path, sizeof path);
    const char* const name = std::max(std::strrchr(path, '\\'), std::strrchr(path, '/'));
    char place[MAX_PATH + 16];
    std::snprintf(place, sizeof place, "%s+0x%lx", name != nullptr ? name + 1 : path,
                  static_cast<unsigned long>(address - reinterpret_cast<std::uintptr_t>(module)));
    return place;
}

std::string Naming(HWND window) {
    if (window == nullptr) return "none";
    char className[64]{}, title[64]{};
    ::GetClassNameA(window, className, sizeof className);
    ::GetWindowTextA(window, title, sizeof title);
    return std::string(className) + " \"" + title + "\"";
}

BOOL CALLBACK PrintIfShown(HWND window, LPARAM) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window))
        std::printf("  shown: %s\n", Naming(window).c_str());
    return TRUE;
}

/// Where the thread is, the return addresses that its stack seems to hold, and its windows of note.
void PrintWhereThreadIs(HANDLE thread) {
    ::EnumWindows(PrintIfShown, 0);
    GUITHREADINFO windows{.cbSize = sizeof(GUITHREADINFO)};
    if (::GetGUIThreadInfo(::GetThreadId(thread), &windows)) {
        std::printf("active window %s, focus %s, capture %s\n", Naming(windows.hwndActive).c_str(),
                    Naming(windows.hwndFocus).c_str(), Naming(windows.hwndCapture).c_str());
    }
    if (::SuspendThread(thread) == static_cast<DWORD>(-1)) return;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (::GetThreadContext(thread, &context)) {
        std::printf("at %s; on the stack:", PlaceOf(context.Eip).c_str());
        const auto* word = reinterpret_cast<const std::uintptr_t*>(context.Esp);
        MEMORY_BASIC_INFORMATION stack{};
        ::VirtualQuery(word, &stack, sizeof stack);
        const auto* const end = reinterpret_cast<const std::uintptr_t*>(
            static_cast<const char*>(stack.BaseAddress) + stack.RegionSize);
        for (int shown = 0; word < end && shown < 40; ++word) {
            const std::string place = PlaceOf(*word);
            if (place.empty() || place.starts_with("random_calls_test")) continue;
            std::printf(" %s", place.c_str());
            ++shown;
        }
        std::printf("\n");
    }
    ::ResumeThread(thread);
}

}  // namespace

CallWatch::CallWatch(std::chrono::seconds limit) : limit_(limit) {
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &caller_, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    thread_ = std::thread([this] { watch(); });
    shownOnCrash = &current_;
    ::SetUnhandledExceptionFilter(ReportCrash);
}

CallWatch::~CallWatch() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    ::CloseHandle(caller_);
    shownOnCrash = nullptr;
}

void CallWatch::begin(std::string what) {
    const std::scoped_lock lock(mutex_);
    current_ = std::move(what);
    started_ = std::chrono::steady_clock::now();
    calling_ = true;
    newCall_ = true;
}

void CallWatch::end() {
    const std::scoped_lock lock(mutex_);
    calling_ = false;
}

void CallWatch::watch() {
    Answers answers;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A time limit is what is watched here, so this is a wait for a time.
        changed_.wait_for(lock, kDialogLook);
        if (!calling_) continue;
        if (std::chrono::steady_clock::now() - started_ > limit_) {
            std::printf("No return within %lld seconds from %s\n", static_cast<long long>(limit_.count()),
                        current_.c_str());
            PrintWhereThreadIs(caller_);
            std::fflush(stdout);
            ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
        }
        if (std::exchange(newCall_, false)) answers.answered = 0;
        lock.unlock();
        ::EnumWindows(AnswerDialog, reinterpret_cast<LPARAM>(&answers));
        if (answers.answered >= kAnswersBeforeClosing) {
            ::EnumWindows(CloseWindow, 0);
            answers.answered = 0;
        }
        lock.lock();
    }
}

}  // namespace random_calls
