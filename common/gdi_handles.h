// Owners of drawing objects and device contexts.
#pragma once

#include <windows.h>

#include "common/owner.h"

namespace common {

template <typename Handle>
using GdiObject = Owner<Handle, Calls<::DeleteObject>>;
using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Palette = GdiObject<HPALETTE>;
using Pen = GdiObject<HPEN>;
using Region = GdiObject<HRGN>;

/// A context from `CreateDC` or `CreateCompatibleDC`.
using CreatedDC = Owner<HDC, Calls<::DeleteDC>>;

struct ReleaseToWindow {
    HWND window;
    void operator()(HDC context) const { ::ReleaseDC(window, context); }
};
using WindowDC = Owner<HDC, ReleaseToWindow>;

/// The context of a window's client area, or of the screen for null.
[[nodiscard]] inline WindowDC BorrowDC(HWND window) {
    return WindowDC(::GetDC(window), {window});
}

struct SelectBack {
    HDC context;
    void operator()(HGDIOBJ previous) const { ::SelectObject(context, previous); }
};
using Selection = Owner<HGDIOBJ, SelectBack>;

/// Selects `object` into `context` for as long as the answer lives.
[[nodiscard]] inline Selection Select(HDC context, HGDIOBJ object) {
    return Selection(::SelectObject(context, object), {context});
}

}  // namespace common
