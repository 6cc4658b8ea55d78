/*
 * Invalidates the open windows when a foreign window has changed the palette. Without the check
 * for the runtime's own windows, a repaint that realizes the palette could set off the next
 * repaint, and so on without end.
 */
#include "runtime/window/frames/palette_change.h"

#include <algorithm>

#include "runtime/core/records/window.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/images/image_cache.h"

namespace runtime::display {

void RepaintOnPaletteChange(HWND changing) {
    if (!HoldsImagePalette()) return;
    const std::vector<Window> windows = OpenWindows();
    const bool isOwn = std::ranges::any_of(windows, [&](Window window) {
        const HWND handle = HandleOf(window);
        return handle != nullptr && (handle == changing || ::IsChild(handle, changing));
    });
    if (isOwn) return;
    for (const Window window : windows) {
        if (const HWND handle = HandleOf(window)) ::InvalidateRect(handle, nullptr, TRUE);
    }
}

}  // namespace runtime::display
