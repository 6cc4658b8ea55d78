// What the controls of all kinds of field have in common. The rest is declared by the display's seam.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/window/base/system_windows.h"

namespace runtime::display {

/// In the client pixels of the current window.
struct ControlPlace {
    int x;
    int y;
    int width;
    int height;
};

/// A field without a height of its own is about `usualHeight` pixels high.
ControlPlace PlaceOf(Field field, int usualHeight = 0);

/// The runtime is asked for the colours of a control only if it is `colored`.
constexpr int ControlIdOf(FieldId id, bool colored) {
    return id + (colored ? kColoredControlIds : kFieldControlIds);
}

/// The colours below this one leave a control as the system draws it.
inline constexpr ColorNumber kFirstOwnColor = 2;

/// Whether the program or the definition gives the field a colour other than the system's.
bool HasOwnColor(Field field);

/// Whether the current window's controls owe their look to the 3-D library.
bool Uses3DLibrary();

struct ControlDesign {
    const char* className;
    std::string text{};
    /// `WS_CHILD` is added.
    DWORD style;
    ControlPlace place;
    bool colored;
};

/// A child of the current window. Null when the system refuses it.
HWND CreateChild(const char* className, const std::string& text, DWORD style, ControlPlace place, int id,
                 DWORD extendedStyle = 0);

/// Makes it in the current font and the window's look, and stores its handle, even a null one, in the field.
HWND CreateFieldControl(Field field, ControlDesign design);
void StoreControlHandle(Field field, HWND control);

/// Paints a new control at once, unless its window is being painted, which paints the control with it.
void PaintNewControl(HWND control);

/// Does nothing for a field without a control.
inline LRESULT SendTo(Field field, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageA(HandleOf(field), message, wParam, lParam);
}

inline LRESULT SendTextTo(Field field, UINT message, WPARAM wParam, const std::string& text) {
    return SendTo(field, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
}

/// As an index in a list: no entry, or a search from the start.
inline constexpr WPARAM kNoIndex = static_cast<WPARAM>(-1);

}  // namespace runtime::display
