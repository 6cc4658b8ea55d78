#include "winutil/bars/status_bar.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "winutil/base/arguments.h"
#include "winutil/base/window_tools.h"
#include "winutil/drawing/strokes.h"

namespace winutil {

struct StatusBar {
    struct Pane {
        HWND window;
        int width, height;
    };

    HWND parent;
    HINSTANCE instance;
    HWND window;
    Pane messagePane;
    std::vector<Pane> panes;  // From left to right.
};

namespace {

constexpr char kErrorTitle[] = "Status Bar Module Error";
constexpr ErrorMessage kNotRegistered{kErrorTitle, "Unable to register StatusBarClass class"};
constexpr WindowClass kBarClass{"StatusBarClass", StatusBarWndProc, kNotRegistered};
constexpr WindowClass kMessageClass{"StatusBarMsgClass", StatusBarMsgWndProc, kNotRegistered};
constexpr int kBarId = 2000;

struct ScreenState {
    int captionHeight = 0;
} state;

std::nullptr_t Fail(const char* text) {
    ShowError({kErrorTitle, text});
    return nullptr;
}

constexpr ErrorMessage kInvalidHandle{"StatusBar Module Error", "Invalid StatusBar Handle"};

Place AlongBottom(HWND parent, int height) {
    const RECT client = ClientRect(parent);
    return {0, client.bottom - height, client.right, height};
}

/// A pane at the bar's right end. Its window is null on failure.
StatusBar::Pane CreatePane(const StatusBar& bar, const char* className, int id, int width, DWORD style) {
    const RECT client = ClientRect(bar.window);
    const Place place{client.right - width - kPaneGap, kPaneGap, width, client.bottom - 2 * kPaneGap};
    return {CreateChild(bar.window, bar.instance, className, id, place, style), width, place.height};
}

/// Packs the panes against the right end; the message pane gets what is left.
void LayOutPanes(const StatusBar& bar) {
    int right = ClientRect(bar.window).right - kPaneGap;
    for (const StatusBar::Pane& pane : std::views::reverse(bar.panes)) {
        MoveTo(pane.window, {right - pane.width, kPaneGap, pane.width, pane.height});
        right -= pane.width + kPaneGap;
    }
    MoveTo(bar.messagePane.window, {kPaneGap, kPaneGap, right - kPaneGap, bar.messagePane.height});
    ::InvalidateRect(bar.window, nullptr, TRUE);
}

int FirstUnusedId(HWND bar) {
    int id = kMessagePaneId + 1;
    while (::GetDlgItem(bar, id) != nullptr) ++id;
    return id;
}

}  // namespace

BOOL WINAPI RegisterStatusBar(HINSTANCE instance) {
    state.captionHeight = ::GetSystemMetrics(SM_CYCAPTION);
    return RegisterWindowClass(instance, kBarClass) && RegisterWindowClass(instance, kMessageClass);
}

StatusBar* WINAPI LoadStatusBar(HWND parent, HINSTANCE instance) {
    const Place place = AlongBottom(parent, MeasureSmallText("ABC").cy + 2 * kPaneGap);
    OwnedWindow window(CreateChild(parent, instance, kBarClass.name, kBarId, place, WS_BORDER));
    if (!window) return Fail("Unable to create Status Bar window");
    std::unique_ptr<StatusBar> bar(new (std::nothrow) StatusBar{parent, instance, window.get()});
    if (!bar) return Fail("Unable to allocate Status Bar control structure");

    const int width = ClientRect(bar->window).right - 2 * kPaneGap;
    bar->messagePane = CreatePane(*bar, kMessageClass.name, kMessagePaneId, width, 0);
    if (bar->messagePane.window == nullptr) return Fail("Unable to create Status Bar message pane");
    bar->window = window.detach();
    return bar.release();
}

int WINAPI UnloadStatusBar(StatusBar* bar) {
    delete bar;
    return 0;
}

HWND WINAPI CreateStatusPane(StatusBar* bar, const char* className, int width) {
    if (bar == nullptr) return nullptr;
    const StatusBar::Pane pane =
        CreatePane(*bar, OrEmpty(className), FirstUnusedId(bar->window), width, WS_CLIPSIBLINGS);
    if (pane.window == nullptr) return Fail("Unable to create Status Bar Pane");
    bar->panes.push_back(pane);
    LayOutPanes(*bar);
    return pane.window;
}

void WINAPI DeleteStatusPane(StatusBar* bar, HWND pane) {
    if (bar == nullptr) return;
    ::DestroyWindow(pane);
    std::erase_if(bar->panes, [&](const StatusBar::Pane& candidate) { return candidate.window == pane; });
    SetStatusBarSize(bar);
}

int WINAPI SetStatusBarSize(StatusBar* bar) {
    if (bar == nullptr) return 0;
    MoveTo(bar->window, AlongBottom(bar->parent, state.captionHeight));
    LayOutPanes(*bar);
    return 0;
}

int WINAPI GetStatusBarHeight(StatusBar* bar) {
    return bar != nullptr ? PlaceInParent(bar->window).height : 0;
}

const char* WINAPI GetStatusBarClass() {
    return kBarClass.name;
}

BOOL WINAPI HideStatusBar(StatusBar* bar) {
    return CheckHandle(bar, kInvalidHandle) && ::ShowWindow(bar->window, SW_HIDE);
}

BOOL WINAPI ShowStatusBar(StatusBar* bar) {
    return CheckHandle(bar, kInvalidHandle) && ::ShowWindow(bar->window, SW_SHOWNA);
}

BOOL WINAPI IsStatusBarVisible(StatusBar* bar) {
    return CheckHandle(bar, kInvalidHandle) && ::IsWindowVisible(bar->window);
}

}  // namespace winutil
