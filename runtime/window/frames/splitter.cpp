#include "runtime/window/frames/splitter.h"

#include "common/gdi_handles.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/frames/panel_procedure.h"
#include "runtime/window/input/window_switch.h"
#include "runtime/window/mouse/clicks.h"

namespace runtime::display {
namespace {

bool MovesVertically(HWND pane) {
    return WindowOf(pane).definition().style == WindowStyle::HorizontalSplitter;
}

/// Shows the pane's rectangle inverted on its parent, which is kept from painting meanwhile.
class SplitterDrag {
public:
    SplitterDrag(HWND pane, POINT grip)
        : pane_(pane), grip_(grip), start_(WindowRectIn(pane, ::GetParent(pane))), moving_(start_) {
        const HWND parent = ::GetParent(pane);
        ::LockWindowUpdate(parent);
        context_ = common::WindowDC(::GetDCEx(parent, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE), {parent});
        invert();
    }

    ~SplitterDrag() {
        invert();
        context_.reset();
        ::LockWindowUpdate(nullptr);
    }

    void follow(POINT mouse) {
        invert();
        moving_ = start_;
        const bool vertically = MovesVertically(pane_);
        ::OffsetRect(&moving_, vertically ? 0 : mouse.x - grip_.x, vertically ? mouse.y - grip_.y : 0);
        invert();
    }

    POINT corner() const { return {moving_.left, moving_.top}; }

private:
    void invert() const { ::InvertRect(context_.get(), &moving_); }

    HWND pane_;
    POINT grip_;
    RECT start_;
    RECT moving_;
    common::WindowDC context_;
};

struct SplitterState {
    std::optional<SplitterDrag> drag;
} state;

void OnMouseMove(HWND pane, POINT mouse) {
    ::SetCursor(::LoadCursor(nullptr, MovesVertically(pane) ? IDC_SIZENS : IDC_SIZEWE));
    if (state.drag) state.drag->follow(mouse);
}

void ReportDrop(HWND pane, POINT corner) {
    if (pane != CurrentWindowHandle()) {
        if (!CanSwitchToWindow(pane)) return;
        MarkWindowSwitch(pane);
    }
    Pending().key = event::kMouseClick;
    const WindowContext context(pane);
    MouseToDesignPoint(corner);
}

void OnRelease(HWND pane) {
    if (!state.drag) return;
    const POINT corner = state.drag->corner();
    state.drag.reset();
    ::ReleaseCapture();
    ReportDrop(pane, corner);
}

}  // namespace

LRESULT CALLBACK SplitterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE: OnMouseMove(window, PointOf(lParam)); return 0;
        case WM_LBUTTONDOWN:
            ::SetCapture(window);
            state.drag.emplace(window, PointOf(lParam));
            return 0;
        case WM_LBUTTONUP: OnRelease(window); return 0;
        // A drag that is broken off must not leave the parent locked.
        case WM_CAPTURECHANGED:
        case WM_DESTROY: state.drag.reset(); [[fallthrough]];
        default: return PanelWndProc(window, message, wParam, lParam);
    }
}

}  // namespace runtime::display
