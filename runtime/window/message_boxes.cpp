#include <windows.h>

#include "runtime/core/calls/session_calls.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime::display {
namespace {

constexpr char kQuestionMark = '$';

[[noreturn]] void FatalExit() {
    EndSession();
    for (;;) ::FatalAppExitA(0, "Your application will now be closed");
}

}  // namespace

void RuntimeMessageBox(const std::string& text, const std::string& title) {
    const bool isQuestion = text.starts_with(kQuestionMark) && title.starts_with(kQuestionMark);
    const std::size_t start = isQuestion ? 1 : 0;
    const UINT style = MB_TASKMODAL | MB_ICONEXCLAMATION | (isQuestion ? MB_YESNO : MB_OK);
    if (::MessageBoxA(nullptr, text.c_str() + start, title.c_str() + start, style) == IDYES) FatalExit();
}

void SoundBeep() {
    ::MessageBeep(MB_OK);
}

}  // namespace runtime::display
