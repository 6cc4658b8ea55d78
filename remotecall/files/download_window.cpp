#include "remotecall/files/download_window.h"

#include "common/gdi_handles.h"
#include "remotecall/config/settings.h"

namespace remotecall {
namespace {

constexpr char kOwnClass[] = "TessalinWin";
/// Another component of the process may have registered this one.
constexpr char kFallbackClass[] = "kv3cl16";

constexpr int kColumns = 40;
constexpr int kMargin = 10;
constexpr int kHeightBesideText = 50;

struct WindowClass {
    HINSTANCE instance;
    bool registered;
} state;

/// Gives the window its size, in the middle of the screen, and answers that size.
SIZE Place(HWND window) {
    const common::WindowDC context = common::BorrowDC(window);
    TEXTMETRICA font{};
    ::GetTextMetricsA(context.get(), &font);
    const SIZE size{font.tmAveCharWidth * kColumns + 2 * kMargin, font.tmHeight + kHeightBesideText};
    ::MoveWindow(window, ::GetDeviceCaps(context.get(), HORZRES) / 2 - size.cx / 2,
                 ::GetDeviceCaps(context.get(), VERTRES) / 2 - size.cy / 2, size.cx, size.cy, FALSE);
    return size;
}

HWND AddLabel(HWND parent, const std::string& text, DWORD style, int margin, SIZE outer) {
    return ::CreateWindowExA(0, "STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | style, margin, margin,
                             outer.cx - 2 * margin, outer.cy - 2 * margin, parent, nullptr, state.instance,
                             nullptr);
}

}  // namespace

void RegisterDownloadWindowClass(HINSTANCE instance) {
    const WNDCLASSA windowClass{
        .style = CS_CLASSDC,
        .lpfnWndProc = ::DefWindowProcA,
        .hInstance = instance,
        .hIcon = ::LoadIcon(nullptr, IDI_APPLICATION),
        .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
        .lpszClassName = kOwnClass,
    };
    // The class outlives the library, so a process that loads it a second time finds it registered.
    state = {instance, ::RegisterClassA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS};
}

void DownloadWindow::show(const std::string& fileName) {
    if (wanted_ && !window_) open();
    if (window_ && GetSettings().versionControl.downloadMessageText.empty()) {
        ::SetWindowTextA(text_, fileName.c_str());
    }
}

void DownloadWindow::open() {
    const VersionControlSettings& settings = GetSettings().versionControl;
    window_ = decltype(window_)(::CreateWindowExA(
        0, state.registered ? kOwnClass : kFallbackClass, settings.downloadMessageTitle.c_str(),
        WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr, state.instance, nullptr));
    if (!window_) return;

    const HWND window = window_.get();
    const SIZE size = Place(window);
    RECT inside{};
    ::GetClientRect(window, &inside);
    // The class has no background brush, so an empty label serves as the background.
    AddLabel(window, "", SS_LEFT, 0, {inside.right, inside.bottom});
    text_ = AddLabel(window, settings.downloadMessageText, SS_CENTER, kMargin, size);
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
}

}  // namespace remotecall
