// From records to the system's windows, and back.
#pragma once

#include <windows.h>

#include <optional>

#include "runtime/core/records/current.h"

namespace runtime::display {

/// Null for a window that has no system window, and for a field that has no control.
inline HWND HandleOf(Window window) {
    return reinterpret_cast<HWND>(window.state().systemHandle);
}
inline HWND HandleOf(Field field) {
    return reinterpret_cast<HWND>(field.head().controlHandle);
}

/// Nothing for a window that is not one of this runtime's, or that is still being created.
Window WindowOf(HWND handle);

/// Where drawing and new controls go. Null when the current window has no system window.
inline HWND CurrentWindowHandle() {
    return HandleOf(CurrentWindow());
}

RECT ClientRectOf(HWND window);

/// The window's outer rectangle in the client coordinates of `other`; on the screen for null.
RECT WindowRectIn(HWND window, HWND other);

constexpr int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

/// The point that a mouse or move message carries.
constexpr POINT PointOf(LPARAM position) {
    return {static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
}

/// Whether the window has any of these style bits.
bool HasStyle(HWND window, DWORD bits);

/// The ids of child windows. Those up to `kFieldControlIds` are menu items; a field's id is added to the
/// next three.
inline constexpr int kFieldControlIds = 1000;
inline constexpr int kColoredControlIds = 1500;
inline constexpr int kUpDownControlIds = 2000;
inline constexpr int kStatusBarId = 3000;

/// The field that a control id stands for, whether the runtime colours it or not.
constexpr std::optional<FieldId> FieldIdOfControl(int controlId) {
    if (controlId <= kFieldControlIds || controlId > kUpDownControlIds) return std::nullopt;
    return controlId - (controlId > kColoredControlIds ? kColoredControlIds : kFieldControlIds);
}

}  // namespace runtime::display
