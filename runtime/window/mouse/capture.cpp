#include "runtime/window/mouse/capture.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/input/keyboard.h"
#include "runtime/window/mouse/pane_splitter.h"

namespace runtime::display {
namespace {

constexpr DWORD kMillisecondsPerScrollStep = 50;

struct CaptureState {
    int width = 0;
    /// Of the rows that the window shows whole. A scroll bar may leave part of one more row below them.
    int rowsHeight = 0;
    /// In the editor this may reach over a neighbouring pane.
    PaneSpan span{};
    /// Clicks in this window count as inside.
    Window second;
    /// While reporting, only a drag that began inside scrolls the window.
    bool pressedInside = false;
    DWORD lastScrollTime = 0;
} state;

HWND CaptureHandle() {
    return HandleOf(Mouse().captureWindow);
}

bool IsReporting() {
    return Mouse().captureMode == CaptureMode::Reporting;
}

bool IsInClientArea(MouseSpot spot) {
    const RECT area = ClientRectOf(spot.window);
    return ::PtInRect(&area, spot.point);
}

void ComputeCaptureArea(Window window) {
    const HWND handle = HandleOf(window);
    const RECT client = ClientRectOf(handle);
    state.width = WidthOf(client);
    state.rowsHeight = RowsToPixels(window.state().height);
    state.span = {.top = 0, .height = HeightOf(client), .neighbour = nullptr};
    if (window.state().parentId != 0) state.span = ArmPaneSplitter(window, state.span.height);
}

/// A release below the window's rows counts on the last of them, never on a row that the panel lacks.
/// A span that takes in a neighbouring pane is the editor's, and holds as it is.
POINT ClampedToArea(POINT point) {
    const bool isOwnSpan = !state.span.neighbour;
    const int height =
        isOwnSpan ? std::min(state.span.height, std::max(state.rowsHeight, 1)) : state.span.height;
    const int bottom = state.span.top + height;
    return {std::max<int>(std::min<int>(point.x, state.width - 1), 0),
            std::max<int>(std::min<int>(point.y, bottom - 1), state.span.top)};
}

/// The mouse of another window's user is not taken away.
void HoldIfMouseIsInside() {
    POINT mouse{};
    ::GetCursorPos(&mouse);
    ::ScreenToClient(CaptureHandle(), &mouse);
    if (IsInCaptureArea(mouse) || IsKeyDown(VK_LBUTTON)) ::SetCapture(CaptureHandle());
    Mouse().captureMode = ::GetCapture() == CaptureHandle() ? CaptureMode::Held : CaptureMode::Suspended;
}

void ResumeOver(HWND window) {
    if (window == HandleOf(state.second)) {
        ::SetCapture(window);
        Mouse().captureMode = CaptureMode::Held;
    } else if (window == CaptureHandle() || window == state.span.neighbour ||
               ::IsChild(CaptureHandle(), window)) {
        HoldIfMouseIsInside();
    }
}

/// For a point outside the area. `None` when the window can go no further that way.
ActionCode AutoScrollDirection(POINT point) {
    const WindowState& window = CurrentWindow().state();
    const auto onlyIf = [](bool possible, ActionCode code) { return possible ? code : ActionCode::None; };
    if (point.x < 0) return onlyIf(window.firstShownColumn > 0, ActionCode::Left);
    if (point.y < state.span.top) return onlyIf(window.firstShownRow > 0, ActionCode::Up);
    if (point.x >= state.width)
        return onlyIf(window.firstShownColumn < window.virtualWidth - window.width, ActionCode::Right);
    return onlyIf(window.firstShownRow < window.virtualHeight - window.height, ActionCode::Down);
}

void ScrollTowards(POINT point) {
    const ActionCode direction = AutoScrollDirection(point);
    const DWORD now = ::GetTickCount();
    if (direction == ActionCode::None || now - state.lastScrollTime < kMillisecondsPerScrollStep) return;
    state.lastScrollTime = now;
    ScrollPanelWindow(direction);
    ::UpdateWindow(CurrentWindowHandle());
}

void NotePress(POINT point) {
    state.pressedInside = IsInCaptureArea(point);
}

MouseSpot RouteBetweenPanes(MouseSpot spot) {
    if (!state.span.neighbour) return spot;
    const PanePoint routed = RoutePanePoint(spot.point.y, false);
    return {routed.inNeighbour ? state.span.neighbour : spot.window, {spot.point.x, routed.y}};
}

std::optional<MouseSpot> SpotInSecondWindow(MouseSpot spot) {
    const HWND second = HandleOf(state.second);
    const RECT area = WindowRectIn(second, spot.window);
    if (second == nullptr || !::PtInRect(&area, spot.point)) return std::nullopt;
    ::MapWindowPoints(spot.window, second, &spot.point, 1);
    return MouseSpot{second, spot.point};
}

}  // namespace

void SetMouseCapture(CaptureMode mode, Window secondWindow) {
    const bool wasHeld = Mouse().isHeld();
    state = {.second = secondWindow};
    Mouse().captureMode = mode;
    if (mode == CaptureMode::None) {
        if (wasHeld) ::ReleaseCapture();
        return;
    }
    Mouse().captureWindow = CurrentWindow();
    ComputeCaptureArea(CurrentWindow());
    if (mode == CaptureMode::Reporting || wasHeld) {
        ::SetCapture(CaptureHandle());
    } else {
        HoldIfMouseIsInside();
    }
}

void SuspendMouseCapture() {
    if (Mouse().captureMode != CaptureMode::Held) return;
    ::ReleaseCapture();
    Mouse().captureMode = CaptureMode::Suspended;
}

void FollowCaptureWindow(Window window) {
    if (Mouse().captureMode == CaptureMode::None || Mouse().captureWindow != window) return;
    const WindowContext context(window);
    ComputeCaptureArea(window);
}

bool IsInCaptureArea(POINT point) {
    const RECT area{0, state.span.top, state.width, state.span.top + state.span.height};
    return ::PtInRect(&area, point);
}

std::optional<MouseSpot> RouteCapturedButton(MouseSpot spot, ButtonPhase phase) {
    if (phase == ButtonPhase::Press) NotePress(spot.point);
    if (spot.window != CaptureHandle()) return spot;
    if (phase == ButtonPhase::Press) BeginPaneSplitterDrag(spot.point.y);
    if (IsPaneSplitterDragging()) {
        // The line is let go wherever the button comes up; the pane hears of a click on its first row.
        if (phase == ButtonPhase::Release) EndPaneSplitterDrag();
        return MouseSpot{spot.window, {std::clamp<LONG>(spot.point.x, 0, std::max(state.width - 1, 0)), 0}};
    }
    if (IsInCaptureArea(spot.point)) return RouteBetweenPanes(spot);

    if (const auto inSecond = SpotInSecondWindow(spot); inSecond && IsReporting()) return inSecond;
    if (phase != ButtonPhase::Release) return spot;
    if (IsReporting()) return std::nullopt;
    return MouseSpot{spot.window, ClampedToArea(spot.point)};
}

void TrackCapturedMouse(MouseSpot spot, bool buttonDown) {
    if (Mouse().captureMode == CaptureMode::Suspended) return ResumeOver(spot.window);
    if (spot.window == CaptureHandle() && state.span.neighbour) TrackPaneSplitter(spot.point.y);
    if (!Mouse().isHeld() || (IsReporting() && !state.pressedInside)) return;

    if (spot.window == HandleOf(state.second)) {
        if (!IsInClientArea(spot)) SuspendMouseCapture();
    } else if (!IsInCaptureArea(spot.point)) {
        if (IsPaneSplitterDragging()) return;
        buttonDown ? ScrollTowards(spot.point) : SuspendMouseCapture();
    }
}

}  // namespace runtime::display
