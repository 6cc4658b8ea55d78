#include <windows.h>

#include <windowsx.h>

#include "winutil/bars/mouse_hook.h"
#include "winutil/bars/status_bar.h"
#include "winutil/bars/toolbar_records.h"
#include "winutil/bars/tooltip.h"
#include "winutil/drawing/bitmaps.h"

namespace winutil {
namespace {

constexpr UINT kHoverMs = 250;

std::optional<std::string> ImageFor(const ButtonDefinition& definition, ButtonState state) {
    using enum ButtonState;
    switch (state) {
        case Up:
        case LeftWhileUp: return definition.upImage;
        case Pressed: return definition.pressedImage;
        case Disabled: return definition.disabledImage;
        case Checked:
        case LeftWhileChecked: return definition.checkedImage;
        default: return std::nullopt;
    }
}

/// Sets the text of the status bar beside the toolbar, if there is one; `user` null clears it.
void TellStatusBar(const ToolBar& toolBar, HWND user, const char* text) {
    for (HWND sibling : ChildrenOf(::GetParent(toolBar.window))) {
        const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(sibling, GWLP_HINSTANCE));
        if (instance != toolBar.instance || !HasClass(sibling, GetStatusBarClass())) continue;
        ::SendMessageA(sibling, kStatusTextMessage, reinterpret_cast<WPARAM>(user),
                       reinterpret_cast<LPARAM>(text));
        return;
    }
}

/// Whether the point lies in the button grown by `margin`, all four edges counting as inside.
bool Contains(const ToolButton& button, POINT point, int margin = 0) {
    RECT rect = ScreenRect(button.window);
    ::InflateRect(&rect, margin, margin);
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

POINT PointIn(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

void RemoveTooltip(ToolButton& button, TooltipState newState) {
    button.tooltipState = newState;
    if (!button.tooltip) return;
    RECT covered = ScreenRect(button.tooltip.get());
    ::MapWindowPoints(nullptr, button.toolBar.parent, reinterpret_cast<POINT*>(&covered), 2);
    button.tooltip.reset();
    ::InvalidateRect(button.toolBar.parent, &covered, TRUE);
}

void OnPaint(ToolButton& button, WPARAM, LPARAM) {
    const Painting painting(button.window);
    const std::optional<std::string> image = ImageFor(button.definition, button.states.paint());
    if (!image) return;
    if (button.definition.imagesAreFiles) {
        DrawBitmapFile(button.window, nullptr, painting.context(), image->c_str());
    } else {
        DrawBitmapResource(button.window, button.toolBar.instance, painting.context(), image->c_str());
    }
}

void OnMouseOver(ToolButton& button, WPARAM heldButtons, LPARAM) {
    // The hook never hears of a release over another program's window, nor of a right release.
    if (heldButtons & (MK_LBUTTON | MK_RBUTTON)) {
        button.repaintIf(button.states.cursorReturned());
    } else {
        button.states.releasedElsewhere();
    }
    if (GetStatusBarLastUser() != button.window) {
        TellStatusBar(button.toolBar, button.window, button.definition.statusText.c_str());
    }
    if (button.tooltipState == TooltipState::Idle)
        ::SetTimer(button.window, button.command(), kHoverMs, nullptr);
}

void OnHover(ToolButton& button, WPARAM, LPARAM) {
    ::KillTimer(button.window, button.command());
    const ToolBar& toolBar = button.toolBar;
    if (toolBar.tooltipsOff || button.tooltipState != TooltipState::Idle) return;
    if (button.states.current() == ButtonState::Pressed) return;
    POINT cursor{};
    if (!::GetCursorPos(&cursor) || !Contains(button, cursor, -1)) return;

    button.tooltipState = TooltipState::Shown;
    const std::string text = toolBar.tooltipTexts.read(button.command(), button.definition.tooltip);
    button.tooltip = OwnedWindow(CreateToolTip(toolBar.instance, text.c_str()));
}

void OnPress(ToolButton& button, WPARAM, LPARAM) {
    RemoveTooltip(button, TooltipState::MouseDown);
    button.repaintIf(button.states.press());
}

void OnLeftRelease(ToolButton& button, WPARAM, LPARAM) {
    const bool clicked = button.states.release();
    button.repaintIf(clicked);
    if (clicked)
        ::PostMessageA(button.toolBar.parent, WM_COMMAND, button.command(), button.states.checksOnRelease());
}

void OnRightRelease(ToolButton& button, WPARAM, LPARAM) {
    button.repaintIf(button.states.cancel());
    EditToolTipText(button.window, button.toolBar.tooltipTexts, button.command(), button.definition.tooltip);
}

void OnMouseMovedAnywhere(ToolButton& button, WPARAM, LPARAM point) {
    if (Contains(button, PointIn(point))) return;
    if (GetStatusBarLastUser() == button.window) TellStatusBar(button.toolBar, nullptr, nullptr);
    RemoveTooltip(button, TooltipState::Idle);
    button.repaintIf(button.states.cursorLeft());
}

void OnReleaseAnywhere(ToolButton& button, WPARAM, LPARAM point) {
    if (!Contains(button, PointIn(point))) button.states.releasedElsewhere();
}

void OnDestroy(ToolButton& button, WPARAM, LPARAM) {
    button.tooltip.reset();
    AttachRecord(std::exchange(button.window, nullptr), nullptr);
}

struct Handler {
    UINT message;
    void (*handle)(ToolButton&, WPARAM, LPARAM);
    bool isInput = true;
};

constexpr Handler kHandlers[] = {
    {WM_PAINT, OnPaint, false},
    {WM_DESTROY, OnDestroy, false},
    {WM_TIMER, OnHover, false},
    {WM_MOUSEMOVE, OnMouseOver},
    {WM_LBUTTONDOWN, OnPress},
    {WM_RBUTTONDOWN, OnPress},
    {WM_LBUTTONUP, OnLeftRelease},
    {WM_RBUTTONUP, OnRightRelease},
    {kMouseMovedMessage, OnMouseMovedAnywhere},
    {kMouseReleasedMessage, OnReleaseAnywhere},
};

}  // namespace

LRESULT CALLBACK BMPButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return TRUE;
    if (message == WM_KEYUP && wParam == VK_SPACE) return 0;

    const Handler* handler = std::ranges::find(kHandlers, message, &Handler::message);
    if (handler != std::end(kHandlers)) {
        // States change on paint, but input overtakes paints: a quick click would be lost.
        if (handler->isInput) ::UpdateWindow(window);
        if (auto* button = RecordOf<ToolButton>(window)) {
            handler->handle(*button, wParam, lParam);
            return 0;
        }
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace winutil
