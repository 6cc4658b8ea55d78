/*
 * Finds the runtime's window for a system handle, and measures windows.
 */
#include "runtime/window/base/system_windows.h"

namespace runtime::display {

Window WindowOf(HWND handle) {
    // A window without a system window has a null handle too, so null would match it below.
    if (handle == nullptr) return {};
    if (handle == CurrentWindowHandle()) return CurrentWindow();
    for (const Window window : OpenWindows()) {
        if (HandleOf(window) == handle) return window;
    }
    return {};
}

RECT ClientRectOf(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    return rect;
}

// The rectangle is mapped as two points, its upper left and lower right corners.
RECT WindowRectIn(HWND window, HWND other) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, other, reinterpret_cast<POINT*>(&rect), sizeof(RECT) / sizeof(POINT));
    return rect;
}

bool HasStyle(HWND window, DWORD bits) {
    return (::GetWindowLongA(window, GWL_STYLE) & bits) != 0;
}

}  // namespace runtime::display
