#include "tests/support/input.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "tests/support/wait.h"

namespace support {
namespace {

/// Without the "extended" flag these would be the keys of the number pad.
constexpr std::array kExtendedKeys{VK_LEFT, VK_RIGHT, VK_UP,   VK_DOWN,   VK_HOME,
                                   VK_END,  VK_PRIOR, VK_NEXT, VK_INSERT, VK_DELETE};

void SendKey(int key, DWORD flags) {
    if (std::ranges::count(kExtendedKeys, key) > 0) flags |= KEYEVENTF_EXTENDEDKEY;
    ::keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), flags,
                  0);
}

/// A character that no key of the keyboard makes comes as the system's packet of one character.
void TypeCharacter(char character) {
    wchar_t wide = 0;
    ::MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
    std::array<INPUT, 2> strokes{};
    for (INPUT& stroke : strokes) {
        stroke.type = INPUT_KEYBOARD;
        stroke.ki.wScan = wide;
        stroke.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    strokes[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ::SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

/// Where the last move put the pointer, in the units of absolute input; none before the first move.
struct PointerPlace {
    DWORD x = 0, y = 0;
    bool known = false;
} pointer;

}  // namespace

POINT ScreenPoint(HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    return point;
}

POINT CenterOf(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return ScreenPoint(window, client.right / 2, client.bottom / 2);
}

void MoveMouse(POINT onScreen) {
    // As input, not by placing the pointer: Wine would take the state of the buttons and of the modifier
    // keys from the display at the warp, and so let go of a button that a drag holds down.
    constexpr int kAbsoluteRange = 65536;
    const auto scaled = [](LONG pixel, int metric) {
        const int size = ::GetSystemMetrics(metric);
        return static_cast<DWORD>((pixel * kAbsoluteRange + size / 2) / size);
    };
    pointer = {.x = scaled(onScreen.x, SM_CXSCREEN), .y = scaled(onScreen.y, SM_CYSCREEN), .known = true};
    ::mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pointer.x, pointer.y, 0, 0);
}

INPUT MouseButtonInput(DWORD buttonFlags) {
    // Wine places the display's pointer at each move, and the display then reports the pointer there to the
    // thread that owns the window under it, which passes the report on as a move of its own whenever it
    // next reads the display. A report that comes after a later move takes the pointer back, and a button
    // that went by the pointer would go down or up at that earlier place: a drag would end where it began.
    // The button of a real mouse comes with its place; so does this one, and the move that it makes puts
    // the pointer back first where a late report took it away.
    if (!pointer.known) return {.type = INPUT_MOUSE, .mi{.dwFlags = buttonFlags}};
    return {.type = INPUT_MOUSE,
            .mi{.dx = static_cast<LONG>(pointer.x),
                .dy = static_cast<LONG>(pointer.y),
                .dwFlags = buttonFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}};
}

void PressMouse(MouseButton button) {
    INPUT input =
        MouseButtonInput(button == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
    ::SendInput(1, &input, sizeof input);
}

void ReleaseMouse(MouseButton button) {
    INPUT input = MouseButtonInput(button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
    ::SendInput(1, &input, sizeof input);
}

void Click(POINT onScreen, MouseButton button) {
    MoveMouse(onScreen);
    PressMouse(button);
    ReleaseMouse(button);
}

void PressKeys(std::initializer_list<int> keys) {
    for (const int key : keys) SendKey(key, 0);
    for (const int key : std::views::reverse(keys)) SendKey(key, KEYEVENTF_KEYUP);
}

void TypeText(std::string_view text) {
    constexpr int kNeedsShift = 0x100;
    constexpr SHORT kNoKey = -1;
    for (const char character : text) {
        const SHORT key = ::VkKeyScanA(character);
        if (key == kNoKey) {
            TypeCharacter(character);
        } else if (key & kNeedsShift) {
            PressKeys({VK_SHIFT, LOBYTE(key)});
        } else {
            PressKeys({LOBYTE(key)});
        }
    }
}

HWND FocusedWindow() {
    GUITHREADINFO info{.cbSize = sizeof info};
    return ::GetGUIThreadInfo(0, &info) ? info.hwndFocus : nullptr;
}

bool IsControl(HWND window) {
    return window != nullptr && (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0;
}

bool MoveFocusOn(int key) {
    const HWND left = FocusedWindow();
    PressKeys({key});
    return WaitUntil([left] { return FocusedWindow() != left && IsControl(FocusedWindow()); });
}

void PumpMessages() {
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        PumpMessages();
        return condition();
    });
}

}  // namespace support
