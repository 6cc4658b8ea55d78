// A person at the keyboard and the mouse, while the program is inside a call that waits for them:
//
//     User user(library);
//     user.during([&] { Converse(); }, [&] {
//         user.type("abc");
//         user.press({VK_RETURN});
//     });
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common/owner.h"
#include "tests/support/import_patch.h"
#include "tests/support/input.h"

namespace support {

/// Every action begins once the runtime is ready for it, and ends when the runtime has dealt with it: it
/// waits for input again, or shows a menu or a dialog of the system's, or the program's call has returned.
/// A wait that never ends fails the process. Keys reach the program through its own thread, as real ones do.
class User {
public:
    /// `runtime` is the library whose waits are watched. The user must be there before the first window.
    explicit User(HMODULE runtime);

    /// Runs `program` on this thread, and `actions` on another as soon as the program is ready for input.
    /// The actions must lead to the program's return.
    void during(const std::function<void()>& program, const std::function<void()>& actions);

    /// Together, as in `press({VK_SHIFT, VK_TAB})`.
    void press(std::initializer_list<int> keys);
    void type(std::string_view text);

    /// Points are on the screen. Two clicks never make a double click.
    void click(POINT point, MouseButton button = MouseButton::Left);
    void click(HWND window) { click(CenterOf(window)); }
    void doubleClick(POINT point, MouseButton button = MouseButton::Left);
    /// A click while a key such as VK_CONTROL is held.
    void clickHolding(int key, POINT point);
    void drag(POINT from, POINT to);
    void clickCloseBox(HWND window);

    /// For a program that cannot hand its calls to `during`, such as one in COBOL: it says when it is about
    /// to make the call that the actions lead to return, and when that call has returned.
    void noteCallMade() { returned_ = false; }
    void noteCallReturned() { returned_ = true; }

    /// Any other input, such as that of input.h.
    void act(const std::function<void()>& input);

    /// Waits for a message box with this title, presses a button (`IDOK`...) and answers the box's text.
    std::string answerMessageBox(const std::string& title, int button = IDOK);

    /// Waits until the runtime itself has nothing left to do, which it never has while a dialog is up.
    void waitUntilIdle();

    bool hasProgramReturned() const { return returned_; }

    /// Of the program's thread.
    HWND focus() const { return threadInfo().hwndFocus; }
    HWND activeWindow() const { return threadInfo().hwndActive; }
    GUITHREADINFO threadInfo() const;

private:
    bool isInSystemLoop() const;
    void waitForRuntime(const std::function<bool()>& alsoEnough);
    void approach(POINT point);
    void awaitProgram();
    void awaitKeyboard() const;
    /// Sends the keys from the program's own thread, and returns once they are sent.
    void handOver(const std::function<void()>& keys);
    /// The uppermost visible top-level window of the program's thread, or null.
    HWND topWindowOfProgram() const;
    /// The program's active and focus windows and the foreground window, for a report of a failure.
    std::string describeWindows() const;

    using WindowsHook = common::Owner<HHOOK, common::Calls<::UnhookWindowsHookEx>>;

    DWORD programThread_ = ::GetCurrentThreadId();
    ImportPatch watch_;
    WindowsHook handoverHook_;
    std::atomic<bool> returned_ = false;
    POINT lastClick_{};
    DWORD lastClickTime_ = 0;
};

/// The window of this process with this title, child windows included. Null when there is none.
HWND WindowTitled(const std::string& title);

/// A window's title, or what a control holds.
std::string TextOf(HWND window);

/// Whether a control within the window, at any depth, shows this text.
bool ShowsControlText(HWND window, const std::string& text);

/// The edit controls of a dialog, from the top.
std::vector<HWND> EditControlsOf(HWND dialog);

/// Waits for a window of this process with this title.
HWND AwaitWindowTitled(const std::string& title);

/// The outer rectangle on the screen.
RECT ScreenRectOf(HWND window);

/// Photographs the window with its frame, as a .BMP file. See WORK_FOLDER in tools/on-desktop.
void SaveScreenshot(HWND window, const std::string& path);

}  // namespace support
