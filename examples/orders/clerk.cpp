// Stands in for a person where there is no display: starts orders.exe, types an order into it, saves that,
// photographs the window as order-entry.png, has the menu put the amount to pay on the clipboard, and ends
// the program with the toolbar.
#include <windows.h>

#include <array>

#include "tests/support/child_process.h"
#include "tests/support/input.h"
#include "tests/support/require.h"
#include "tests/support/screen_photo.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

constexpr std::array<const char*, 3> kOrderLines[] = {
    {"Oak shelf, 80 cm", "12", "34.5"},
    {"Steel bracket", "24", "2.95"},
    {"Wood screws, box of 200", "3", "8.4"},
    {"Workbench", "1", "1249"},
};

void MoveOn(int key = VK_TAB) {
    Require(MoveFocusOn(key), "reach the next field");
}

void Fill(std::string_view text) {
    TypeText(text);
    MoveOn();
}

void TypeOrder() {
    Fill("Harbour Street Joinery");
    Fill("15.01.2027");
    PressKeys({VK_DOWN});
    MoveOn();
    Fill("250");
    MoveOn(VK_RIGHT);
    MoveOn();
    Fill(" ");
    for (const auto& line : kOrderLines) {
        for (const char* text : line) Fill(text);
    }
}

bool Shows(HWND window, std::string_view text) {
    for (HWND control = ::GetTopWindow(window); control != nullptr;
         control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (TextOf(control) == text) return !::GetUpdateRect(control, nullptr, FALSE);
    }
    return false;
}

std::string ClipboardText() {
    if (!::OpenClipboard(nullptr)) return "";
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    const char* const text = data != nullptr ? static_cast<const char*>(::GlobalLock(data)) : nullptr;
    std::string copy = text != nullptr ? text : "";
    if (text != nullptr) ::GlobalUnlock(data);
    ::CloseClipboard();
    return copy;
}

/// The first control below `window`, at any depth, that shows `text`.
HWND FindControl(HWND window, std::string_view text) {
    for (HWND child = ::GetTopWindow(window); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (TextOf(child) == text) return child;
        if (const HWND found = FindControl(child, text)) return found;
    }
    return nullptr;
}

}  // namespace

int main() {
    const ChildProcess program("orders.exe");
    Require(WaitUntil([] { return IsControl(FocusedWindow()); }), "find the program's window");
    const HWND window = ::GetParent(FocusedWindow());

    TypeOrder();
    PressKeys({VK_RETURN});
    Require(WaitUntil([window] { return Shows(window, "Order 1001 is saved."); }), "save the order");
    // The panel lies in a frame of its own, below its menu bar and its toolbar.
    const HWND frame = ::GetAncestor(window, GA_ROOT);
    PhotographScreen("order-entry.png", ScreenRectOf(frame));

    PressKeys({VK_MENU, 'O'});
    PressKeys({'T'});
    Require(WaitUntil([window] { return Shows(window, "The amount to pay is on the clipboard."); }),
            "choose from the menu");
    Require(ClipboardText() == "1,509.00", "copy the amount to pay");

    const HWND close = FindControl(frame, "Close");
    Require(close != nullptr, "find the toolbar");
    Click(CenterOf(close));
    return static_cast<int>(program.wait().value_or(1));
}
