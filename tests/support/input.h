// Real mouse and key input: it takes the system's own road, through hooks, focus and capture.
//
// These only queue the input. The thread that owns the windows then has to handle it: by itself when
// the test drives it from a second thread, else through `PumpMessages` or `PumpUntil`.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace support {

enum class MouseButton { Left, Right };

/// A point of a window's client area, and the middle of that area, on the screen.
POINT ScreenPoint(HWND window, int x, int y);
POINT CenterOf(HWND window);

void MoveMouse(POINT onScreen);
/// The buttons go down and up where the last move put the pointer, wherever the system has it meanwhile.
void PressMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
/// A button's input (`MOUSEEVENTF_LEFTDOWN`...) to send, at the place that the last move gave the pointer.
INPUT MouseButtonInput(DWORD buttonFlags);

/// Two clicks in quick succession on the same spot are a double click.
void Click(POINT onScreen, MouseButton button = MouseButton::Left);

/// Presses the virtual keys in order and releases them in reverse: `PressKeys({VK_SHIFT, VK_TAB})`.
void PressKeys(std::initializer_list<int> keys);

/// Types characters, with Shift where they need it. One that no key makes comes as a packet of one
/// character, as from an input method.
void TypeText(std::string_view text);

/// The window with the keyboard focus, in whichever program is in front.
HWND FocusedWindow();

/// Whether the window is a control: a child of another window.
bool IsControl(HWND window);

/// Presses a key that leads to another control, and answers whether the focus reached one in time.
[[nodiscard]] bool MoveFocusOn(int key = VK_TAB);

/// Dispatches this thread's messages, paints and due timers included, until none is waiting.
void PumpMessages();

/// Dispatches them until `condition` holds, and answers whether it did in time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

}  // namespace support
