#include "tests/support/message_box.h"

#include <windows.h>

#include <array>

#include "tests/support/wait.h"

namespace support {
namespace {

constexpr char kDialogClass[] = "#32770";
constexpr int kTextItem = 0xFFFF;

std::string TextOf(HWND box) {
    std::array<char, 8192> text{};
    ::GetDlgItemTextA(box, kTextItem, text.data(), text.size());
    return text.data();
}

}  // namespace

std::optional<std::string> AnswerMessageBox(const std::string& title, int button) {
    HWND box = nullptr;
    const auto isShown = [&] {
        box = ::FindWindowA(kDialogClass, title.c_str());
        return box != nullptr && ::IsWindowVisible(box);
    };
    if (!WaitUntil(isShown)) return std::nullopt;
    const std::string text = TextOf(box);

    // A command can be lost while the box is still being set up, so it is posted until the box is gone.
    const bool closed = WaitUntil([&] { return !::PostMessageA(box, WM_COMMAND, button, 0); });
    return closed ? std::optional(text) : std::nullopt;
}

}  // namespace support
