/*
 * Creates a message-only window and keeps what is sent to it where a test can read it. The window
 * procedure finds its object through the window's user data and hands it the font messages and
 * everything from WM_USER up. There, settings are stored first, prepared answers come next, and
 * what is left goes to the log.
 */
#include "tests/standins/editor_control/editor_control.h"

namespace standins {
namespace {

enum : UINT { kSetColors = 2654, kGetColors = 2664, kSetLineNumbering = 4924, kGetLineNumbering = 4934 };
constexpr std::size_t kColorsSize = 124, kLineNumberingSize = 12;

}  // namespace

EditorControl::EditorControl() {
    const WNDCLASSA windowClass{.lpfnWndProc = procedure, .lpszClassName = "EditorControl"};
    ::RegisterClassA(&windowClass);
    window_ = ::CreateWindowA(windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                              nullptr);
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

EditorControl::~EditorControl() {
    ::DestroyWindow(window_);
}

LRESULT CALLBACK EditorControl::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive during CreateWindowA, before the constructor has stored the
    // pointer; the default procedure must take those, or creation would fail.
    auto* control = reinterpret_cast<EditorControl*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    const bool isOwn = message >= WM_USER || message == WM_SETFONT || message == WM_GETFONT;
    return control && isOwn ? control->handle(message, wParam, lParam)
                            : ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT EditorControl::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    auto* block = reinterpret_cast<char*>(lParam);
    switch (message) {
        case WM_SETFONT: font = reinterpret_cast<HFONT>(wParam); return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(font);
        // The explicit length keeps zero bytes inside the block.
        case kSetColors: colors.assign(block, kColorsSize); return 0;
        // Returns the number of bytes copied: 0, with the caller's block untouched, if no colours
        // were set.
        case kGetColors: return colors.copy(block, kColorsSize);
        case kSetLineNumbering: lineNumbering.assign(block, kLineNumberingSize); return 0;
        case kGetLineNumbering: return lineNumbering.copy(block, kLineNumberingSize);
    }
    // A message with a prepared answer is not logged.
    if (const auto answer = answers.find({message, wParam}); answer != answers.end()) return answer->second;
    log += std::to_string(message) + '(' + std::to_string(wParam) + ',' + std::to_string(lParam) + ") ";
    return 0;
}

}  // namespace standins
