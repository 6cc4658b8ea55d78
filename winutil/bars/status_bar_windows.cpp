#include "winutil/bars/status_bar.h"
#include "winutil/base/arguments.h"
#include "winutil/base/window_tools.h"
#include "winutil/drawing/outline.h"
#include "winutil/drawing/strokes.h"

namespace winutil {
namespace {

constexpr COLORREF kShadowGrey = 0x808080;
constexpr COLORREF kPaneGrey = 0xC0C0C0;
constexpr int kTextMargin = 6;

struct MessageState {
    HWND lastUser = nullptr;
} state;

void PaintFrames(HWND bar) {
    constexpr int kFrameOverhang = 2;
    const Painting painting(bar);
    const RECT client = ClientRect(bar);
    DrawBevel(painting.context(), {0, 0, client.right - 1, client.bottom - 1}, kWhite, kShadowGrey);
    for (HWND pane : ChildrenOf(bar)) {
        const Place place = PlaceInParent(pane);
        Outline frame{{place.x - kPaneGap, client.top, place.x + place.width + kFrameOverhang, client.bottom},
                      kDefaultOutlineFill,
                      kBlack,
                      kWhite,
                      kOutlineThinSunken};
        DrawOutline(painting.context(), &frame);
    }
}

void ShowText(HWND pane, std::string_view text) {
    const common::WindowDC context = common::BorrowDC(pane);
    const SmallFont font(context.get());
    RECT area = ClientRect(pane);
    ::InflateRect(&area, -kTextMargin, 0);
    const int y = (area.bottom - MeasureText(context.get(), text).cy) / 2;
    ::SetBkColor(context.get(), kPaneGrey);
    ::ExtTextOutA(context.get(), area.left, y, ETO_OPAQUE | ETO_CLIPPED, &area, text.data(), text.size(),
                  nullptr);
}

}  // namespace

HWND WINAPI GetStatusBarLastUser() {
    return state.lastUser;
}

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: PaintFrames(window); return 0;
        case kStatusTextMessage:
            ::SendDlgItemMessageA(window, kMessagePaneId, message, wParam, lParam);
            return 0;
        case WM_CHILDACTIVATE: ::InvalidateRect(window, nullptr, TRUE); break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK StatusBarMsgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kStatusTextMessage) return ::DefWindowProcA(window, message, wParam, lParam);
    state.lastUser = reinterpret_cast<HWND>(wParam);
    ShowText(window, state.lastUser != nullptr ? OrEmpty(reinterpret_cast<const char*>(lParam)) : " ");
    return 0;
}

}  // namespace winutil
