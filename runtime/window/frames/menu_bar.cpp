/*
 * Owns the system menus of windows in a map keyed by window id, and brings changed menus to the
 * screen. CreateMenuBar and RemoveMenuBar keep the map and the record's `menuHandle` in step,
 * while lookups use the map alone. ShowPopupMenu acts only on a menu marked as changed: it tracks
 * a popup menu, or redraws the bar.
 */
#include "runtime/window/frames/menu_bar.h"

#include <map>

#include "common/owner.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/frames/frame_style.h"
#include "runtime/window/frames/host_window.h"

namespace runtime::display {
namespace {

using SystemMenu = common::Owner<HMENU, common::Calls<::DestroyMenu>>;

struct MenuState {
    /// The records hold the handles too, but only for programs to read.
    std::map<WindowId, SystemMenu> menus;
} state;

bool IsCommandWaiting(HWND window) {
    MSG message{};
    return ::PeekMessageA(&message, window, WM_COMMAND, WM_COMMAND, PM_NOREMOVE);
}

void TrackMenuOf(Window window) {
    const HWND handle = HandleOf(window);
    // The corner counts from the owner's client area, while TrackPopupMenu wants screen
    // coordinates. With a null owner the mapping leaves it unchanged.
    POINT corner = CornerOf(window);
    ::MapWindowPoints(GetOwnerWindowHandle(window), nullptr, &corner, 1);
    ::TrackPopupMenu(MenuHandleOf(window), TPM_RIGHTBUTTON, corner.x, corner.y, 0, handle, nullptr);

    // The choice of an item arrives as a posted WM_COMMAND, which is still in the queue at this
    // point. If there is none, and neither a key nor a window switch is pending, the menu was
    // closed without a choice, and that is reported as a request to close.
    const bool dismissed =
        Pending().windowSwitch == 0 && Pending().key == key::kNone && !IsCommandWaiting(handle);
    if (dismissed) Pending().key = event::kCloseRequest;
}

}  // namespace

HMENU MenuHandleOf(Window window) {
    const auto found = state.menus.find(window.id());
    return found != state.menus.end() ? found->second.get() : nullptr;
}

HMENU CreateMenuBar(Window window) {
    const HWND handle = HandleOf(window);
    const bool isPopup = window.definition().show == ShowMode::PopupMenu || IsChildOfHost(handle);
    const HMENU menu = isPopup ? ::CreatePopupMenu() : ::CreateMenu();
    // The new menu is attached before the map entry is overwritten, because overwriting destroys
    // the old menu, which must not be in use by the window any more.
    if (!isPopup) ::SetMenu(handle, menu);
    state.menus[window.id()] = SystemMenu(menu);
    window.state().menuHandle = reinterpret_cast<std::uint32_t>(menu);
    return menu;
}

void RemoveMenuBar(Window window) {
    if (MenuHandleOf(window) == nullptr) return;
    ::SetMenu(HandleOf(window), nullptr);
    // Erasing the entry destroys the menu, hence the detaching before it.
    state.menus.erase(window.id());
    window.state().menuHandle = 0;
}

void ShowPopupMenu(Window window) {
    if (!MenuOf(window).letters().changed) return;
    if (window.definition().show == ShowMode::PopupMenu) {
        TrackMenuOf(window);
    } else {
        ::DrawMenuBar(HandleOf(window));
    }
    MenuOf(window).letters().changed = false;
}

}  // namespace runtime::display
