#include "tests/winutil/support/application.h"

#include <future>

#include "tests/support/message_box.h"

namespace winutil {

const support::ShippedLibrary& Shipped() {
    static const auto& library = *new support::ShippedLibrary("zlwind32.dll");
    return library;
}

HMODULE ShippedModule() {
    return Shipped().entry<HMODULE WINAPI()>("_GetLibInstance@0")();
}

HINSTANCE Instance() {
    return ::GetModuleHandleA(nullptr);
}

std::string PlaceOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return (testing::Message() << rect.left << ',' << rect.top << ' ' << rect.right - rect.left << 'x'
                               << rect.bottom - rect.top)
        .GetString();
}

std::string MessageFrom(const std::string& title, const std::function<void()>& call) {
    // A box with only "OK" closes on Cancel as well.
    auto text = std::async(std::launch::async, support::AnswerMessageBox, title, IDCANCEL);
    call();
    return text.get().value_or("(no message)");
}

AppWindow::AppWindow(int width, int height) {
    const WNDCLASSA windowClass{.lpfnWndProc = procedure,
                                .hInstance = Instance(),
                                .hbrBackground = ::GetSysColorBrush(COLOR_APPWORKSPACE),
                                .lpszClassName = "Application"};
    ::RegisterClassA(&windowClass);
    support::MoveMouse({0, 0});
    window_ =
        ::CreateWindowA(windowClass.lpszClassName, "Application", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                        100, 100, width, height, nullptr, nullptr, Instance(), nullptr);
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    support::PumpMessages();
}

void AppWindow::resize(int width, int height) const {
    ::SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

LRESULT CALLBACK AppWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* self = reinterpret_cast<AppWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && self->onMessage) self->onMessage(message, wParam, lParam);
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace winutil
