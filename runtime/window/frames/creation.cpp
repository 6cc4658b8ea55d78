/*
 * Makes and destroys the system windows behind window records. Creation first settles whether the
 * window is a child, a top-level window or the host's child, then creates it and stores its handle
 * in the record. Status bar, placement, caption and menu come after that, since they reach the
 * window through its record, and showing comes last. Destruction detaches the menu, destroys the
 * system window and drops the records of the window and its descendants.
 */
#include "runtime/window/frames/creation.h"

#include <windows.h>

#include <commctrl.h>

#include "runtime/core/base/national_options.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/combo_probe.h"
#include "runtime/window/frames/frame_style.h"
#include "runtime/window/frames/host_window.h"
#include "runtime/window/frames/menu_bar.h"
#include "runtime/window/frames/placement.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/input/converse_wait.h"
#include "runtime/window/labels/label_windows.h"

namespace runtime::display {
namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

/// A splitter pane's user data, by which programs tell the two kinds apart.
constexpr LONG kVerticalSplitterMark = 1;
constexpr LONG kHorizontalSplitterMark = 2;

struct Styles {
    DWORD style;
    DWORD extended;
    /// Or the parent.
    HWND owner = nullptr;
};

// Climbs the chain of owners to its top, so that a new window does not hang on an owned one and
// vanish with it. Null comes back as null, because GetWindow finds no owner for it.
HWND RootOwnerOf(HWND window) {
    while (const HWND owner = ::GetWindow(window, GW_OWNER)) window = owner;
    return window;
}

/// Main windows stand alone.
bool WantsOwner(Window window) {
    const WindowStyle style = window.definition().style;
    return style != WindowStyle::UnownedDialog &&
           (style == WindowStyle::Resizable || WindowFrameStyle(window) != WS_OVERLAPPEDWINDOW);
}

Styles TopLevelStyles(Window window, bool ownedByForeground) {
    Styles styles{WindowFrameStyle(window), WindowEdgeStyle(window)};
    // WS_OVERLAPPED is 0, and the system gives any overlapped window a title bar. WS_POPUP keeps a
    // window with a bare border, or with no frame, free of one.
    if (styles.style == WS_BORDER || styles.style == 0) styles.style |= WS_POPUP;
    if (WantsOwner(window)) styles.owner = RootOwnerOf(GetOwnerWindowHandle(window));
    if (styles.owner == nullptr && ownedByForeground) styles.owner = GetOwnForegroundWindow();
    return styles;
}

/// Chooses between a child, a top-level window and the host's child, and brings the record in line.
Styles SettlePlace(Window window) {
    // The marker is read once and replaced by 0, so that the later tests of `parentId` take the
    // window for a top-level one. kForeignParent is not 0 either, but stays in the record and
    // takes the child branch below.
    const bool ownedByForeground = window.state().parentId == kOwnedByForeground;
    if (ownedByForeground) window.state().parentId = 0;

    if (window.state().parentId != 0) {
        return {WindowFrameStyle(window) | kChildStyle, WindowEdgeStyle(window),
                GetOwnerWindowHandle(window)};
    }
    // The host takes in a window only while the list has no system window yet. Later ones become
    // top-level windows even though a host is set.
    if (HostWindow() == nullptr || GetOwnerWindowHandle({}) != nullptr)
        return TopLevelStyles(window, ownedByForeground);

    // A child's position counts from its parent's client area, so the position in the record gives
    // way to the host's top left corner.
    StoreCorner(window, {0, 0});
    // A caption frame loses its dialog edge together with its caption. Other edges, such as a
    // sunken one, are kept inside the host.
    return {kChildStyle, WindowFrameStyle(window) == kCaptionFrame ? 0 : WindowEdgeStyle(window),
            HostWindow()};
}

// Runs from the last item to the first, because each deletion moves up the items behind it.
// Separators and submenus report other ids than the two kept, so they go too. For a null menu the
// count is -1 and the loop does not run.
void KeepOnlyMoveAndClose(HMENU systemMenu) {
    for (int position = ::GetMenuItemCount(systemMenu) - 1; position >= 0; --position) {
        const UINT command = ::GetMenuItemID(systemMenu, position);
        if (command != SC_MOVE && command != SC_CLOSE) ::DeleteMenu(systemMenu, position, MF_BYPOSITION);
    }
}

HWND CreateSystemWindow(Window window) {
    Styles styles = SettlePlace(window);
    if (window.state().parentId == kForeignParent) DeactivateTopSiblingCaption(styles.owner, nullptr);

    const common::Flags<WindowExtra> extras = window.definition().extras;
    if (extras.has(WindowExtra::WindowHelp)) styles.extended |= WS_EX_CONTEXTHELP;
    if (extras.has(WindowExtra::ClipChildren)) styles.style |= WS_CLIPCHILDREN;
    // This test comes after the help style may have been added, so a window with the help button
    // gets no scroll bars here.
    if (styles.extended == 0 && MayHaveScrollBars(window)) styles.style |= WS_HSCROLL | WS_VSCROLL;

    const std::string className =
        ClassName(IsSplitterPane(window) ? WindowClass::Splitter : WindowClass::Panel);
    // Size and position are provisional. PlaceNewWindow settles them once the record holds the
    // handle.
    const HWND handle = ::CreateWindowExA(styles.extended, className.c_str(), nullptr, styles.style,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                          styles.owner, nullptr, ModuleHandle(), nullptr);
    // An edge or the help button, either of which sets an extended bit, costs the window the other
    // commands of its system menu.
    if (styles.extended != 0) KeepOnlyMoveAndClose(::GetSystemMenu(handle, FALSE));
    return handle;
}

void MarkSplitterPane(Window window) {
    const bool isVertical = window.definition().style == WindowStyle::VerticalSplitter;
    ::SetWindowLongA(HandleOf(window), GWL_USERDATA,
                     isVertical ? kVerticalSplitterMark : kHorizontalSplitterMark);
}

void AddStatusBar(Window window) {
    // Of the frames used here only WS_OVERLAPPEDWINDOW has a sizing border, so only there is a
    // grip of use.
    const DWORD grip = WindowFrameStyle(window) == WS_OVERLAPPEDWINDOW ? SBARS_SIZEGRIP : 0;
    ::CreateStatusWindowA(WS_CHILD | WS_VISIBLE | grip, "", HandleOf(window), kStatusBarId);
}

void ShowNewWindow(Window window) {
    const HWND handle = HandleOf(window);
    const ShowMode mode = window.definition().show;
    if (mode != ShowMode::Hidden && mode != ShowMode::PopupMenu && !National().windowShowDeferred) {
        ShowWindowByMode(window, mode);
    }

    if (window.state().parentId == kForeignParent) {
        ActivateWindowCaption(handle);
        SetEmbeddedActiveWindow(handle);
    } else if (window.state().parentId != 0) {
        // Captions drawn active so far are cleared first, so that a sibling does not keep the look
        // once this child and the windows around it take it.
        SetChildCaptionsActive(nullptr);
        ::SetActiveWindow(handle);
        ::BringWindowToTop(handle);
        SetChildCaptionsActive(handle);
    }
}

}  // namespace

bool CreatePanelWindow(Window window) {
    const bool isFirst = InitWindowLayer();
    EndHintAndRest();
    // A page has no frame, menu or status bar of its own.
    if (IsTabPage(window)) return CreateTabPage(window);
    const HWND handle = CreateSystemWindow(window);
    if (handle == nullptr) return false;
    window.state().systemHandle = reinterpret_cast<std::uint32_t>(handle);
    // For a window with a foreign parent this field held the parent's handle, which
    // CreateSystemWindow has used by now. From here on it stands for the window's own menu.
    window.state().menuHandle = 0;

    if (IsSplitterPane(window)) MarkSplitterPane(window);
    // The probe is created as a child of this window, so it has to wait until the record holds the
    // handle.
    if (isFirst) MeasureComboBox(window);
    if (window.definition().options.has(WindowOption::StatusBar)) AddStatusBar(window);
    PlaceNewWindow(window);
    if (window.state().hasCaption != 0) UpdateWindowCaption(window);
    if (window.state().hasMenu != 0) {
        if (const Menu menu = MenuOf(window))
            BuildMenuBar(window, menu);
        else
            CreateMenuBar(window);
    }
    ShowNewWindow(window);
    return true;
}

void DestroyRuntimeWindow(Window window) {
    const HWND handle = HandleOf(window);
    // Collected beforehand, because DestroyWindow sends WM_DESTROY to the window and its children
    // before it returns, and the panel procedure drops records on that message.
    const std::vector<Window> descendants = DescendantsOf(window);
    // DestroyWindow also destroys a menu that is still attached. The map in menu_bar.cpp owns that
    // menu, so it has to be detached and released first, or it would be destroyed twice.
    RemoveMenuBar(window);

    // Left to itself, the system might turn to another program.
    const HWND successor = window.state().parentId == 0 ? GetOwnerWindowHandle(window) : nullptr;
    if (handle != nullptr && successor != nullptr) ::SetActiveWindow(successor);
    if (IsTabPage(window)) DeleteTab(window);

    // A window that the host keeps is left standing for the program to destroy, but its records
    // are dropped all the same.
    if (!IsKeptByHost(handle)) ::DestroyWindow(handle);
    std::ranges::for_each(descendants, DropWindowRecord);
    DropWindowRecord(window);
}

void DropWindowRecord(Window window) {
    if (!window) return;
    RemoveMenuBar(window);
    // The timer is found through the window's handle, so it is stopped before the record is
    // unlinked.
    StopTimerOf(HandleOf(window));
    UnlinkWindowRecord(window);
}

}  // namespace runtime::display
