#include "winutil/bars/mouse_hook.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "common/owner.h"
#include "winutil/base/library.h"

namespace winutil {
namespace {

constexpr std::size_t kMostRegisteredWindows = 256;

using Hook = common::Owner<HHOOK, common::Calls<::UnhookWindowsHookEx>>;
using Slots = std::array<HWND, kMostRegisteredWindows>;

struct HookState {
    std::mutex mutex;  // The hook runs on every thread that handles the mouse.
    Hook hook;
    Slots windows{};
} state;

/// A copy, since a window may register or unregister while it handles a message.
Slots RegisteredWindows() {
    const std::lock_guard lock(state.mutex);
    return state.windows;
}

void Broadcast(UINT message, LPARAM record) {
    const POINT point = reinterpret_cast<const MOUSEHOOKSTRUCT*>(record)->pt;
    for (HWND window : RegisteredWindows()) {
        if (window != nullptr) ::SendMessageA(window, message, 0, MAKELPARAM(point.x, point.y));
    }
}

}  // namespace

BOOL WINAPI SetMouseHook(HWND window) {
    constexpr DWORD kAllThreads = 0;
    const std::lock_guard lock(state.mutex);
    if (!state.hook)
        state.hook = Hook(::SetWindowsHookExA(WH_MOUSE, MHMouseProc, GetLibInstance(), kAllThreads));
    const auto slot = std::ranges::find(state.windows, nullptr);
    if (!state.hook || slot == state.windows.end()) return FALSE;
    *slot = window;
    return TRUE;
}

BOOL WINAPI UnsetMouseHook(HWND window) {
    const std::lock_guard lock(state.mutex);
    std::ranges::replace(state.windows, window, nullptr);
    if (state.windows == Slots{}) state.hook.reset();
    return TRUE;
}

LRESULT CALLBACK MHMouseProc(int code, WPARAM mouseMessage, LPARAM record) {
    if (code >= 0) {
        if (mouseMessage == WM_MOUSEMOVE || mouseMessage == WM_NCMOUSEMOVE)
            Broadcast(kMouseMovedMessage, record);
        if (mouseMessage == WM_LBUTTONUP) Broadcast(kMouseReleasedMessage, record);
    }
    ::CallNextHookEx(nullptr, code, mouseMessage, record);
    return 0;
}

}  // namespace winutil
