#include <utility>

#include "runtime/core/base/code_page.h"
#include "runtime/core/calls/session_calls.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/display/messages.h"
#include "runtime/core/seams/display/requests.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/frames/host_window.h"
#include "runtime/window/labels/label_windows.h"

namespace runtime::display {
namespace {

constexpr char kQuestionMark = '$';
constexpr std::size_t kLongestTitle = 203;
constexpr std::size_t kLongestText = 4999;

enum class BoxIcon : char { Exclamation = 'b', Stop = 's', Information = 'i', Question = 'q' };
enum class BoxButtons : char { YesNo = 'y', NoYes = 'n', RetryCancel = 'r' };
enum class BoxAnswer : char { Ok = 'o', Cancel = 'c', Yes = 'y', No = 'n', Retry = 'r' };

#pragma pack(push, 1)

/// The areas behind it are the count of lines, the `BoxStyle`, the title and the lines.
struct BoxHeader {
    std::int16_t length;
    std::int16_t areaLengths[3];
    std::int16_t titleLength;
    std::int16_t lineLength;
};

struct BoxStyle {
    BoxIcon icon;
    BoxButtons buttons;
    YesNo cancel;
    BoxAnswer answer;
};

#pragma pack(pop)

enum BoxArea : std::size_t { kLineCount, kStyle, kTexts };

UINT IconStyle(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Exclamation: return MB_ICONEXCLAMATION;
        case BoxIcon::Stop: return MB_ICONHAND;
        case BoxIcon::Information: return MB_ICONASTERISK;
        case BoxIcon::Question: return MB_ICONQUESTION;
        default: return 0;
    }
}

UINT ButtonStyle(BoxStyle style) {
    const bool cancel = style.cancel == YesNo::Yes;
    const UINT question = cancel ? MB_YESNOCANCEL : MB_YESNO;
    switch (style.buttons) {
        case BoxButtons::YesNo: return question;
        case BoxButtons::NoYes: return question | MB_DEFBUTTON2;
        case BoxButtons::RetryCancel: return MB_RETRYCANCEL;
        default: return cancel ? MB_OKCANCEL : MB_OK;
    }
}

BoxAnswer AnswerOf(int button) {
    switch (button) {
        case IDCANCEL: return BoxAnswer::Cancel;
        case IDYES: return BoxAnswer::Yes;
        case IDNO: return BoxAnswer::No;
        case IDRETRY: return BoxAnswer::Retry;
        default: return BoxAnswer::Ok;
    }
}

std::string ShownText(common::ConstBytes bytes) {
    return OemToAnsiText(common::Trimmed(common::AsText(bytes)));
}

/// The title and the lines, within the length that the header gives them. A caller that gives none (0)
/// is taken at its counts.
common::ConstBytes TextArea(ParameterBlock block, const BoxHeader& header, int lineCount) {
    const common::Bytes area = block.area(kTexts);
    if (!area.empty()) return area;
    return {area.data(), common::AsLength(header.titleLength) +
                             common::AsLength(lineCount) * common::AsLength(header.lineLength)};
}

/// Leading empty lines vanish. A line that reaches past `lines` is cut at its end.
std::string JoinLines(common::ConstBytes lines, std::size_t lineLength, int count) {
    std::string text;
    for (std::size_t offset = 0; count > 0 && offset < lines.size() && text.size() < kLongestText;
         --count, offset += lineLength) {
        if (!text.empty()) text += '\r';
        text += ShownText(common::Slice(lines, offset, lineLength));
    }
    return text.substr(0, kLongestText);
}

/// Ending the session closes every window.
[[noreturn]] void FatalExit() {
    EndSession();
    for (;;) ::FatalAppExitA(0, "Your application will now be closed");
}

int ShowWarning(const char* text, const char* title, UINT buttons) {
    return ::MessageBoxA(GetOwnerWindowHandle({}), text, title, MB_TASKMODAL | MB_ICONEXCLAMATION | buttons);
}

/// When the box goes, the system activates the top-level window, which is no switch away from its child.
int ShowWarningOverChild(const char* text, const char* title, UINT buttons) {
    const SwitchReporting reporting = std::exchange(BoundControl().switchReporting, SwitchReporting::Off);
    const int button = ShowWarning(text, title, buttons);
    DrainMessages();
    BoundControl().switchReporting = reporting;
    ::SetActiveWindow(CurrentWindowHandle());
    ::SetFocus(CurrentWindowHandle());
    return button;
}

}  // namespace

void RuntimeMessageBox(const std::string& text, const std::string& title) {
    LetGoOfPressedLabel();
    const bool isQuestion = text.starts_with(kQuestionMark) && title.starts_with(kQuestionMark);
    const std::size_t start = isQuestion ? 1 : 0;
    const auto show = CurrentWindow().state().parentId != 0 ? ShowWarningOverChild : ShowWarning;
    if (show(text.c_str() + start, title.c_str() + start, isQuestion ? MB_YESNO : MB_OK) == IDYES)
        FatalExit();
}

void ShowMessageBoxBlock(ParameterBlock block) {
    const auto header = common::Load<BoxHeader>(block.lengthHeader());
    const auto lineCount = common::Load<std::int16_t>(block.area(kLineCount));
    const common::ConstBytes texts = TextArea(block, header, lineCount);
    const std::size_t titleLength = common::AsLength(header.titleLength);
    const std::string title = ShownText(common::Slice(texts, 0, titleLength)).substr(0, kLongestTitle);
    const std::string text =
        JoinLines(common::Slice(texts, titleLength), common::AsLength(header.lineLength), lineCount);

    auto style = common::Load<BoxStyle>(block.area(kStyle));
    const HWND owner = GetOwnerWindowHandle({});
    style.answer =
        AnswerOf(::MessageBoxA(owner != nullptr ? owner : GetOwnForegroundWindow(), text.c_str(),
                               title.c_str(), MB_TASKMODAL | IconStyle(style.icon) | ButtonStyle(style)));
    common::CopyClipped(block.area(kStyle), common::BytesOf(style));
}

void SoundBeep() {
    ::MessageBeep(MB_OK);
}

}  // namespace runtime::display
