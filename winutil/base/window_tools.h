// What the library's windows have in common.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "common/owner.h"

namespace winutil {

using OwnedWindow = common::Owner<HWND, common::Calls<::DestroyWindow>>;

/// A message for the user, with the title of its box.
struct ErrorMessage {
    const char* title;
    const char* text;
};

void ShowError(const ErrorMessage& message, HWND owner = nullptr);

/// Whether a caller's handle is one. When it is null, `complaint` is shown.
bool CheckHandle(const void* handle, const ErrorMessage& complaint);

/// The defaults are those of the bars and their parts.
struct WindowClass {
    const char* name;
    WNDPROC procedure;
    ErrorMessage failure;
    int extraBytes = 0;
    UINT style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC;
    int stockBrush = LTGRAY_BRUSH;
};

/// Shows the class's failure message when it cannot be registered.
bool RegisterWindowClass(HINSTANCE instance, const WindowClass& windowClass);

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A visible child window; null on failure.
HWND CreateChild(HWND parent, HINSTANCE instance, const char* className, int id, Place place,
                 DWORD style = 0);

void MoveTo(HWND window, Place place);
RECT ClientRect(HWND window);
RECT ScreenRect(HWND window);
SIZE ScreenSize();

/// Where a child window lies in its parent's client area.
Place PlaceInParent(HWND window);

/// The windows directly below `parent`, from the top of the window order.
std::vector<HWND> ChildrenOf(HWND parent);

/// Whether the window is of that class, ignoring case.
bool HasClass(HWND window, std::string_view className);

/// The main window of the panel editor, if it is running.
HWND FindPanelEditor();

/// The record whose address a window keeps in its first extra bytes; null when it has none.
template <typename Record>
Record* RecordOf(HWND window) {
    return reinterpret_cast<Record*>(::GetWindowLongPtrA(window, 0));
}

inline void AttachRecord(HWND window, const void* record) {
    ::SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
}

/// Lasts from `BeginPaint` to `EndPaint`.
class Painting {
public:
    explicit Painting(HWND window) : window_(window) { ::BeginPaint(window, &paint_); }
    Painting(const Painting&) = delete;
    ~Painting() { ::EndPaint(window_, &paint_); }

    HDC context() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

}  // namespace winutil
