#include "tests/support/user.h"

#include <thread>
#include <tuple>

#include "common/gdi_handles.h"
#include "common/handles.h"
#include "tests/support/message_box.h"
#include "tests/support/picture.h"
#include "tests/support/require.h"
#include "tests/support/wait.h"

namespace support {
namespace {

/// The user asks by number whether the runtime is idle, and wakes it. It then handles every message that
/// is waiting, so its next wait answers all the questions that were asked before it woke.
struct IdleWatch {
    common::KernelHandle wake{::CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<int> asked = 0;
    int heard = 0;
    std::atomic<int> answered = 0;
} idle;

BOOL WINAPI WatchedWaitMessage() {
    idle.answered = idle.heard;
    const HANDLE wake = idle.wake.get();
    ::MsgWaitForMultipleObjects(1, &wake, FALSE, INFINITE, QS_ALLINPUT);
    idle.heard = idle.asked;
    return TRUE;
}

/// Keys that the user hands to the program's thread, which sends them when it next looks for a message.
struct Handover {
    const UINT message = ::RegisterWindowMessageA("User input");
    std::function<void()> input;
    std::atomic<bool> due = false;
    std::atomic<bool> sent = false;
} handover;

/// Whoever takes the input first sends it.
void SendDueInput() {
    if (!handover.due.exchange(false)) return;
    handover.input();
    handover.sent = true;
}

LRESULT CALLBACK TakeHandedInput(int code, WPARAM removal, LPARAM message) {
    MSG& taken = *reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && taken.hwnd == nullptr && taken.message == handover.message) {
        SendDueInput();
        taken.message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, code, removal, message);
}

/// Under Wine the desktop's window manager would own the frames, out of reach of this input, and would move
/// and activate windows in its own time. The setting is this program's alone, and read at its first window.
void BypassWindowManager() {
    std::string program(MAX_PATH, '\0');
    program.resize(::GetModuleFileNameA(nullptr, program.data(), MAX_PATH));
    const std::string key =
        R"(Software\Wine\AppDefaults)" + program.substr(program.rfind('\\')) + "\\X11 Driver";
    ::RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), "Managed", REG_SZ, "N", sizeof "N");
}

bool IsDialog(HWND window) {
    return ::GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) &&
           ::IsWindowVisible(window);
}

/// Such a dialog runs a loop of its own, and keeps its owner disabled meanwhile. A modeless one leaves the
/// waiting to the program's own loop.
bool IsModalDialog(HWND window) {
    if (!IsDialog(window)) return false;
    const HWND owner = ::GetWindow(window, GW_OWNER);
    return owner == nullptr || !::IsWindowEnabled(owner);
}

HWND FindTitledBelow(HWND parent, const std::string& title) {
    for (HWND window = ::GetTopWindow(parent); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process != ::GetCurrentProcessId()) continue;
        if (TextOf(window) == title) return window;
        if (const HWND child = FindTitledBelow(window, title)) return child;
    }
    return nullptr;
}

}  // namespace

User::User(HMODULE runtime)
    : watch_(runtime, "WaitMessage", WatchedWaitMessage),
      handoverHook_(::SetWindowsHookExA(WH_GETMESSAGE, TakeHandedInput, nullptr, programThread_)) {
    BypassWindowManager();
}

void User::during(const std::function<void()>& program, const std::function<void()>& actions) {
    returned_ = false;
    std::atomic<bool> finished = false;
    std::thread user([&] {
        act([] {});
        actions();
        finished = true;
        // Described only on failure, while the program's thread is still in its call and answers the
        // messages that reading its windows sends; once it has returned and seen `finished`, it does not.
        if (!WaitUntil([&] { return hasProgramReturned(); }))
            Require(false, "make the program's call return (" + describeWindows() + ")");
    });
    program();
    returned_ = true;

    // The user may still be reading windows of this thread, which takes sent messages.
    const auto serveUser = [&] {
        MSG message{};
        ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        return finished.load();
    };
    Require(WaitUntil(serveUser), "see the user finish");
    user.join();
}

void User::press(std::initializer_list<int> keys) {
    awaitProgram();
    awaitKeyboard();
    act([&] { handOver([&] { PressKeys(keys); }); });
}

void User::type(std::string_view text) {
    for (const char character : text) {
        awaitProgram();
        awaitKeyboard();
        act([&] { handOver([&] { TypeText({&character, 1}); }); });
    }
}

void User::handOver(const std::function<void()>& keys) {
    // Wine takes the state of the keyboard from the display's whenever the pointer enters or the focus
    // comes to a window, as after every menu, and the display knows nothing of keys sent here. A real key
    // comes in through the program's thread, in order with those reports, so that no report can come
    // between a key going down and going up; these keys come in there too.
    handover.input = keys;
    handover.sent = false;
    handover.due = true;
    ::PostThreadMessageA(programThread_, handover.message, 0, 0);
    // A program that has returned looks for no message, and has no window that a report would reach.
    Require(WaitUntil([&] {
                if (hasProgramReturned()) SendDueInput();
                return handover.sent.load();
            }),
            "hand the keys to the program");
}

HWND User::topWindowOfProgram() const {
    for (HWND window = ::GetTopWindow(nullptr); window != nullptr;
         window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (::GetWindowThreadProcessId(window, nullptr) == programThread_ && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

std::string User::describeWindows() const {
    const GUITHREADINFO info = threadInfo();
    const auto named = [](HWND window) { return window ? '"' + TextOf(window) + '"' : std::string("none"); };
    const HWND foreground = ::GetForegroundWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(foreground, &process);
    // Most often the keys went to a window that is not the program's.
    const std::string keyboard = process == ::GetCurrentProcessId() ? named(foreground) : "no window of its";
    return "active " + named(info.hwndActive) + ", focus " + named(info.hwndFocus) + ", keyboard at " +
           keyboard;
}

void User::awaitProgram() {
    // A person acts once the program is ready. A window that a test has seen appear may still be coming into
    // view, and the runtime drops what is done to such a window.
    waitForRuntime([&] { return isInSystemLoop(); });
}

void User::awaitKeyboard() const {
    // Keys go to the focus of the foreground window's thread. After a window or a message box closes, the
    // system gives the activation back in its own time, and keys sent meanwhile would reach nobody; and
    // when the foreground window was another library's that has gone, the program's active window may
    // stay in the background, where a person would turn to it before typing.
    constexpr std::chrono::seconds kShortPatience{5};
    const auto canTakeKeys = [&] {
        const GUITHREADINFO info = threadInfo();
        return info.hwndFocus != nullptr && info.hwndActive == ::GetForegroundWindow();
    };
    if (WaitUntil(canTakeKeys, kShortPatience)) return;
    // When a message box that had no owner goes, the system need not activate any window of the program.
    const HWND active = threadInfo().hwndActive;
    if (const HWND window = active != nullptr ? active : topWindowOfProgram()) {
        ::SetForegroundWindow(window);
        // A test may mean to type at no window at all, so this end is no failure either.
        std::ignore = WaitUntil(canTakeKeys, kShortPatience);
    }
}

void User::click(POINT point, MouseButton button) {
    approach(point);
    act([&] {
        PressMouse(button);
        ReleaseMouse(button);
        lastClickTime_ = ::GetTickCount();
    });
}

void User::clickHolding(int key, POINT point) {
    // The key goes down only once the pointer is there: Wine takes the state of the modifier keys from
    // the display's own at each move of the pointer, and would let the key go.
    approach(point);
    act([&] {
        handOver([&] {
            ::keybd_event(static_cast<BYTE>(key), 0, 0, 0);
            PressMouse();
            ReleaseMouse();
            ::keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
        });
        lastClickTime_ = ::GetTickCount();
    });
}

void User::doubleClick(POINT point, MouseButton button) {
    approach(point);
    act([&] {
        // One time stamp for all, so that no delay can part the clicks.
        const bool left = button == MouseButton::Left;
        const DWORD down = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
        const DWORD up = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
        lastClickTime_ = ::GetTickCount();
        for (const DWORD flags : {down, up, down, up}) {
            INPUT input = MouseButtonInput(flags);
            input.mi.time = lastClickTime_;
            ::SendInput(1, &input, sizeof input);
        }
    });
}

void User::drag(POINT from, POINT to) {
    approach(from);
    PressMouse();
    lastClickTime_ = ::GetTickCount();
    // Whatever tracks a drag takes the capture, and some do it in a loop of their own.
    waitForRuntime([&] { return threadInfo().hwndCapture != nullptr; });
    MoveMouse(to);
    ReleaseMouse();
    waitForRuntime([&] { return IsDialog(activeWindow()); });
}

void User::clickCloseBox(HWND window) {
    constexpr int kInset = 12;
    const RECT frame = ScreenRectOf(window);
    click({frame.right - kInset, frame.top + kInset});
}

void User::act(const std::function<void()>& input) {
    input();
    waitForRuntime([&] { return isInSystemLoop(); });
}

std::string User::answerMessageBox(const std::string& title, int button) {
    std::optional<std::string> text;
    act([&] { text = AnswerMessageBox(title, button); });
    Require(text.has_value(), "answer the message box \"" + title + '"');
    return *text;
}

void User::waitUntilIdle() {
    waitForRuntime([] { return false; });
}

GUITHREADINFO User::threadInfo() const {
    GUITHREADINFO info{.cbSize = sizeof info};
    ::GetGUIThreadInfo(programThread_, &info);
    return info;
}

bool User::isInSystemLoop() const {
    const GUITHREADINFO info = threadInfo();
    return (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE)) != 0 || IsModalDialog(info.hwndActive);
}

void User::waitForRuntime(const std::function<bool()>& alsoEnough) {
    const int question = ++idle.asked;
    ::SetEvent(idle.wake.get());
    Require(WaitUntil([&] { return idle.answered >= question || hasProgramReturned() || alsoEnough(); }),
            "see the runtime wait for input");
}

void User::approach(POINT point) {
    awaitProgram();
    const bool isNear = std::abs(point.x - lastClick_.x) <= ::GetSystemMetrics(SM_CXDOUBLECLK) &&
                        std::abs(point.y - lastClick_.y) <= ::GetSystemMetrics(SM_CYDOUBLECLK);
    Require(WaitUntil([&] { return !isNear || ::GetTickCount() - lastClickTime_ > ::GetDoubleClickTime(); }),
            "keep two clicks apart");
    lastClick_ = point;
    act([&] { MoveMouse(point); });
}

HWND WindowTitled(const std::string& title) {
    return FindTitledBelow(nullptr, title);
}

std::string TextOf(HWND window) {
    std::string text(::SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), '\0');
    text.resize(::SendMessageA(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

bool ShowsControlText(HWND window, const std::string& text) {
    struct Search {
        const std::string& text;
        bool found = false;
    } search{text};
    ::EnumChildWindows(
        window,
        [](HWND control, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            wanted.found = wanted.found || TextOf(control) == wanted.text;
            return !wanted.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> EditControlsOf(HWND dialog) {
    std::vector<std::pair<LONG, HWND>> found;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        std::array<char, 16> name{};
        ::GetClassNameA(child, name.data(), name.size());
        if (std::string_view(name.data()) == "Edit") found.emplace_back(ScreenRectOf(child).top, child);
    }
    std::ranges::sort(found);
    std::vector<HWND> controls;
    controls.reserve(found.size());
    for (const auto& [top, control] : found) controls.push_back(control);
    return controls;
}

HWND AwaitWindowTitled(const std::string& title) {
    HWND window = nullptr;
    Require(WaitUntil([&] { return (window = WindowTitled(title)) != nullptr; }), "see the window " + title);
    return window;
}

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

void SaveScreenshot(HWND window, const std::string& path) {
    // From the screen, as a person sees it: a window's own context leaves out its child controls.
    Picture::ofScreen(ScreenRectOf(window)).save(path);
}

}  // namespace support
