#include "winutil/base/window_tools.h"

#include <array>

#include "common/padded_text.h"

namespace winutil {

void ShowError(const ErrorMessage& message, HWND owner) {
    ::MessageBoxA(owner, message.text, message.title, MB_OK | MB_ICONERROR);
}

bool CheckHandle(const void* handle, const ErrorMessage& complaint) {
    if (handle == nullptr) ShowError(complaint);
    return handle != nullptr;
}

bool RegisterWindowClass(HINSTANCE instance, const WindowClass& windowClass) {
    const WNDCLASSA definition{
        .style = windowClass.style,
        .lpfnWndProc = windowClass.procedure,
        .cbWndExtra = windowClass.extraBytes,
        .hInstance = instance,
        .hCursor = ::LoadCursorA(nullptr, IDC_ARROW),
        .hbrBackground = static_cast<HBRUSH>(::GetStockObject(windowClass.stockBrush)),
        .lpszClassName = windowClass.name,
    };
    if (::RegisterClassA(&definition) != 0) return true;
    ShowError(windowClass.failure);
    return false;
}

HWND CreateChild(HWND parent, HINSTANCE instance, const char* className, int id, Place place, DWORD style) {
    return ::CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, place.x, place.y, place.width,
                             place.height, parent, reinterpret_cast<HMENU>(id), instance, nullptr);
}

void MoveTo(HWND window, Place place) {
    ::MoveWindow(window, place.x, place.y, place.width, place.height, TRUE);
}

RECT ClientRect(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    return rect;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

SIZE ScreenSize() {
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

Place PlaceInParent(HWND window) {
    const RECT rect = ScreenRect(window);
    POINT corner{rect.left, rect.top};
    ::ScreenToClient(::GetParent(window), &corner);
    return {corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

bool HasClass(HWND window, std::string_view className) {
    constexpr std::size_t kLongestClassName = 256;
    std::array<char, kLongestClassName + 1> name{};
    ::GetClassNameA(window, name.data(), name.size());
    return common::EqualsIgnoringCase(name.data(), className);
}

HWND FindPanelEditor() {
    return ::FindWindowA(nullptr, "PLD");
}

}  // namespace winutil
