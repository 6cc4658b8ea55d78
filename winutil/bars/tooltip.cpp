#include "winutil/bars/tooltip.h"

#include <string>

#include "winutil/base/window_tools.h"
#include "winutil/drawing/strokes.h"

namespace winutil {
namespace {

constexpr char kErrorTitle[] = "Tool Tip Module Error";
constexpr WindowClass kTipClass{
    .name = "TTipClass",
    .procedure = ToolTipProc,
    .failure = {"ToolTip Module Error", "Unable to register ToolTip class"},
    .extraBytes = 4,
    .style = CS_SAVEBITS | CS_BYTEALIGNCLIENT,
    .stockBrush = NULL_BRUSH,
};
constexpr COLORREF kLightYellow = 0x80FFFF;
constexpr SIZE kPadding{7, 3};
constexpr POINT kTextOrigin{2, 1};

POINT PositionNearCursor(SIZE size) {
    constexpr int kBelowCursor = 18;
    constexpr int kStep = 8;
    const SIZE screen = ScreenSize();
    POINT cursor{};
    ::GetCursorPos(&cursor);

    POINT corner{cursor.x, cursor.y + kBelowCursor};
    if (corner.y + size.cy > screen.cy) corner.y = cursor.y - size.cy;
    while (corner.x + size.cx > screen.cx) corner.x -= kStep;
    if (corner.x < 0) corner.x &= kStep - 1;
    return corner;
}

bool TakeText(HWND window, const char* text) {
    if (text == nullptr) {
        ShowError({kErrorTitle, "Unable to retreive text handle"});
        return false;
    }
    AttachRecord(window, new std::string(text));
    const SIZE size = MeasureSmallText(text);
    ::SetWindowPos(window, nullptr, 0, 0, size.cx + kPadding.cx, size.cy + kPadding.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void Paint(HWND window, const std::string& text) {
    const Painting painting(window);
    const HDC context = painting.context();
    const RECT client = ClientRect(window);
    const int right = client.right - 1, bottom = client.bottom - 1;
    DrawBox(context, {0, 0, right, bottom}, kLightYellow);

    const SmallFont font(context);
    ::SetBkMode(context, TRANSPARENT);
    ::ExtTextOutA(context, kTextOrigin.x, kTextOrigin.y, ETO_CLIPPED, &client, text.data(), text.size(),
                  nullptr);
    DrawLine(context, kBlack, {{1, bottom}, {right, bottom}, {right, 1}});
}

}  // namespace

BOOL WINAPI RegisterToolTip(HINSTANCE instance) {
    return RegisterWindowClass(instance, kTipClass);
}

HWND WINAPI CreateToolTip(HINSTANCE instance, const char* text) {
    // As a tool window it gets no button on the taskbar.
    const HWND window = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kTipClass.name, "", WS_POPUP, 0,
                                          0, 1, 1, nullptr, nullptr, instance, const_cast<char*>(text));
    if (window == nullptr) {
        ShowError({kErrorTitle, "Unable to create tool tip window"});
        return nullptr;
    }
    const RECT client = ClientRect(window);
    const POINT corner = PositionNearCursor({client.right, client.bottom});
    ::SetWindowPos(window, HWND_TOPMOST, corner.x, corner.y, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

LRESULT CALLBACK ToolTipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr LRESULT kRefuseCreation = -1;
    switch (message) {
        case WM_CREATE: {
            const void* text = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
            return TakeText(window, static_cast<const char*>(text)) ? 0 : kRefuseCreation;
        }
        case WM_PAINT: Paint(window, *RecordOf<std::string>(window)); return 0;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_NCDESTROY: delete RecordOf<std::string>(window); break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace winutil
