#include "tests/random_calls/call_watch.h"

#include <windows.h>

#include <cstdio>
#include <map>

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

/// Presses Cancel, No and OK in turn in every dialog of the process, never Yes, which in the runtime's
/// own questions ends the program; and Esc in every menu that waits for a choice. The windows of panels
/// are neither, so they stay.
BOOL CALLBACK AnswerDialog(HWND window, LPARAM presses) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId() || !::IsWindowVisible(window)) return TRUE;
    char className[16]{};
    ::GetClassNameA(window, className, sizeof className);
    if (std::string_view(className) == "#32768") {
        ::PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (std::string_view(className) == "#32770") {
        static constexpr int kButtons[]{IDCANCEL, IDNO, IDOK};
        int& count = (*reinterpret_cast<std::map<HWND, int>*>(presses))[window];
        ::PostMessageA(window, WM_COMMAND, kButtons[count++ % std::size(kButtons)], 0);
    }
    return TRUE;
}

}  // namespace

CallWatch::CallWatch(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {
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
    shownOnCrash = nullptr;
}

void CallWatch::begin(std::string what) {
    const std::scoped_lock lock(mutex_);
    current_ = std::move(what);
    started_ = std::chrono::steady_clock::now();
    calling_ = true;
}

void CallWatch::end() {
    const std::scoped_lock lock(mutex_);
    calling_ = false;
}

void CallWatch::watch() {
    std::map<HWND, int> presses;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A time limit is what is watched here, so this is a wait for a time.
        changed_.wait_for(lock, kDialogLook);
        if (!calling_) continue;
        if (std::chrono::steady_clock::now() - started_ > limit_) {
            std::printf("No return within %lld seconds from %s\n", static_cast<long long>(limit_.count()),
                        current_.c_str());
            std::fflush(stdout);
            ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
        }
        lock.unlock();
        ::EnumWindows(AnswerDialog, reinterpret_cast<LPARAM>(&presses));
        lock.lock();
    }
}

}  // namespace random_calls
