#include "runtime/window/frames/resizing.h"

#include <commctrl.h>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/drawing/colors.h"
#include "runtime/window/frames/frame_style.h"
#include "runtime/window/frames/placement.h"
#include "runtime/window/input/message_step.h"
#include "runtime/window/input/window_switch.h"
#include "runtime/window/mouse/capture.h"

namespace runtime::display {
namespace {

bool FitsItsChildren(Window window) {
    return window.definition().options.has(WindowOption::SizeChildrenToFit);
}

bool HasTabControl(Window window) {
    return window.definition().options.has(WindowOption::HasTabControl);
}

/// Of the owners that can be minimised, the one at the top of the chain. Null when there is none.
HWND OutermostOwnerOf(HWND window) {
    HWND outermost = nullptr;
    while ((window = ::GetWindow(window, GW_OWNER)) != nullptr) {
        if (HasStyle(window, WS_MINIMIZEBOX)) outermost = window;
    }
    return outermost;
}

/// Resizing another window is turning to it, unless it is merely fitted into its parent. Answers whether
/// the conversation allows that.
bool NoteSwitchBySizing(Window window) {
    if (!CanSwitchToWindow(HandleOf(window))) return false;
    if (window.definition().style == WindowStyle::TabPage || FitsItsChildren(window.parent())) {
        SetSwitchTarget(nullptr);
    } else {
        Pending().windowSwitch = window.id();
    }
    return true;
}

void FollowMinimising(Window window, bool isSwitch) {
    window.state().width = window.state().height = 0;
    window.definition().show = ShowMode::Minimised;
    if (!isSwitch || !Conversation().returnsOnSwitch())
        ::ShowWindow(OutermostOwnerOf(HandleOf(window)), SW_MINIMIZE);
}

void FollowShowState(Window window, bool isMaximised, bool isCurrent) {
    WindowDefinition& definition = window.definition();
    if (isMaximised) {
        definition.show = ShowMode::Maximised;
    } else if (window.drawsDefinitionsAtOnce() && definition.show != ShowMode::Hidden) {
        definition.show = ShowMode::Normal;
    }

    const bool wasMinimised = window.state().width == 0 && window.state().height == 0;
    if (!wasMinimised || !isCurrent) return;
    if (const HWND owner = OutermostOwnerOf(HandleOf(window)); ::IsIconic(owner))
        ::ShowWindow(owner, SW_RESTORE);
}

/// Each change of a bar resizes the client area again, so each is judged by the size of the moment.
void FollowScrollBars(Window window) {
    if (!MayHaveScrollBars(window) || HasTabControl(window)) return;
    const HWND handle = HandleOf(window);
    const auto shownCells = [&] { return CellsCovering(window, ClientSizeOf(handle)); };
    const auto showBar = [&](int bar, DWORD style, bool needed) {
        if (needed != HasStyle(handle, style)) ::ShowScrollBar(handle, bar, needed);
    };
    showBar(SB_HORZ, WS_HSCROLL, shownCells().cx < window.state().virtualWidth);
    showBar(SB_VERT, WS_VSCROLL, shownCells().cy < window.state().virtualHeight);
}

/// Scrolls back as far as it takes to show nothing beyond the panel.
void FollowScrollOrigin(Window window) {
    const auto within = [](int first, int shown, int total) {
        return std::min(first, std::max(total - shown, 0));
    };
    const WindowState before = window.state();
    const int column = within(before.firstShownColumn, before.width, before.virtualWidth);
    const int row = within(before.firstShownRow, before.height, before.virtualHeight);
    window.state().firstShownColumn = column;
    window.state().firstShownRow = row;

    const bool scrolled = column != before.firstShownColumn || row != before.firstShownRow;
    const bool messageLineMoves =
        PanelOf(window).geometry().messageLength < 0 && window.drawsDefinitionsAtOnce();
    if (scrolled || messageLineMoves) ::InvalidateRect(HandleOf(window), nullptr, TRUE);
    if (scrolled) ScrollWindowContents(window, before.firstShownRow, before.firstShownColumn);
}

void ResizeChildPanes(Window window) {
    const std::vector<Window> windows = OpenWindows();
    const auto child = std::ranges::find(windows, window, &Window::parent);
    if (child == windows.end()) return;

    const SIZE room = ClientSizeOf(HandleOf(window));
    const POINT corner = child->definition().style == WindowStyle::NoBorder ? CornerOf(*child) : POINT{};
    ::MoveWindow(HandleOf(*child), corner.x, corner.y, room.cx - corner.x,
                 room.cy - StatusBarHeightOf(HandleOf(window)) - corner.y, TRUE);
}

void ResizeTabControl(HWND window) {
    const HWND tabs = ::FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
    RECT area = ClientRectOf(window);
    ::MoveWindow(tabs, 0, 0, area.right, area.bottom, TRUE);
    ::SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    LayoutTabPages(window, area);
}

void FollowSize(Window window) {
    const HWND handle = HandleOf(window);
    FollowScrollBars(window);
    const SIZE cells = WholeCellsIn(window, ClientSizeOf(handle));
    window.state().width = cells.cx;
    window.state().height = cells.cy;
    FollowScrollOrigin(window);

    if (FitsItsChildren(window)) ResizeChildPanes(window);
    if (HasTabControl(window) &&
        (window.livesInParentWindow() || WindowFrameStyle(window) == WS_OVERLAPPEDWINDOW)) {
        ResizeTabControl(handle);
    }
    if (window.definition().options.has(WindowOption::StatusBar)) {
        ::SendDlgItemMessageA(handle, kStatusBarId, WM_SIZE, 0, 0);
    }
}

void ReportResize(Window window, bool isCurrent) {
    if ((isCurrent || Pending().windowSwitch != 0) && window.state().width > 0 &&
        BoundControl().returnOnResize) {
        Pending().key = event::kWindowResized;
    }
}

void FinishChange(Window window) {
    // A window without a background of its own would keep showing what used to lie behind it.
    if (GetColorBrush(window.definition().color, ColorPart::Background) == GetHollowBrush()) {
        HideUntilNextStep(HandleOf(window));
    }
}

}  // namespace

void OnPanelSize(HWND handle, WPARAM how) {
    const Window window = WindowOf(handle);
    if (!window || CurrentWindowHandle() == nullptr || IsBeingPlaced()) return;
    const bool isCurrent = window == CurrentWindow();
    const bool isSwitch = !isCurrent && NoteSwitchBySizing(window);

    const WindowContext context(window);
    if (how == SIZE_MINIMIZED) {
        FollowMinimising(window, isSwitch);
    } else {
        FollowShowState(window, how == SIZE_MAXIMIZED, isCurrent);
        FollowSize(window);
    }
    FollowCaptureWindow(window);
    if (!FitsItsChildren(window)) ReportResize(window, isCurrent);
    FinishChange(window);
}

void OnPanelMove(HWND handle, POINT corner) {
    const Window window = WindowOf(handle);
    if (!window || CurrentWindowHandle() == nullptr || IsBeingPlaced()) return;
    if (!FitsItsChildren(window.parent())) StoreCorner(window, corner);
    FollowCaptureWindow(window);
    ReportResize(window, window == CurrentWindow());
    FinishChange(window);
}

void LayoutTabPages(HWND window, const RECT& area) {
    const std::string pageClass = ClassName(WindowClass::Panel);
    for (HWND page = nullptr;
         (page = ::FindWindowExA(window, page, pageClass.c_str(), nullptr)) != nullptr;) {
        ::MoveWindow(page, area.left, area.top, WidthOf(area), HeightOf(area), TRUE);
    }
}

}  // namespace runtime::display
