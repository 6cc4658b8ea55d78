#include "winutil/bars/tooltip_text.h"

#include <array>

#include "winutil/bars/toolbar_definition.h"
#include "winutil/bars/tooltip_dialog_ids.h"
#include "winutil/base/arguments.h"
#include "winutil/base/library.h"
#include "winutil/base/window_tools.h"
#include "winutil/settings/ini_file.h"

namespace winutil {
namespace {

/// The dialog's way of asking for the text of the resource.
constexpr std::string_view kDefaultWord = "default";
constexpr int kTextBufferSize = kLongestButtonText + 1;
const char* const kTextProperty = MAKEINTATOM(TOOLTIP_DIALOG);

std::string KeyFor(int command) {
    return "ToolTip(" + std::to_string(command) + ")";
}

void PlaceBelowParent(HWND dialog) {
    const HWND parent = ::GetParent(dialog);
    POINT corner{0, ClientRect(parent).bottom};
    ::ClientToScreen(parent, &corner);
    const RECT rect = ScreenRect(dialog);
    const SIZE screen = ScreenSize();
    corner.x = std::max(0L, std::min(corner.x, screen.cx - (rect.right - rect.left)));
    corner.y = std::max(0L, std::min(corner.y, screen.cy - (rect.bottom - rect.top)));
    ::SetWindowPos(dialog, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StartDialog(HWND dialog, char* text) {
    ::SetPropA(dialog, kTextProperty, text);
    ::SetDlgItemTextA(dialog, TOOLTIP_EDIT, OrEmpty(text));
    PlaceBelowParent(dialog);
}

bool OnDialogButton(HWND dialog, int button) {
    auto* text = static_cast<char*>(::GetPropA(dialog, kTextProperty));
    switch (button) {
        case IDOK:
            if (::GetWindowTextLengthA(::GetDlgItem(dialog, TOOLTIP_EDIT)) == 0) return true;
            ::GetDlgItemTextA(dialog, TOOLTIP_EDIT, text, kTextBufferSize);
            break;
        case TOOLTIP_DEFAULT_BUTTON: PutText(text, kDefaultWord); break;
        case IDCANCEL: break;
        default: return false;
    }
    ::EndDialog(dialog, button != IDCANCEL);
    return true;
}

}  // namespace

std::string TooltipTexts::read(int command, const std::string& builtIn) const {
    if (iniFile.empty()) return builtIn;
    return ReadIniText(section.c_str(), KeyFor(command).c_str(), builtIn.c_str(), iniFile.c_str(),
                       kLongestButtonText);
}

void TooltipTexts::write(int command, const char* text) const {
    if (!iniFile.empty()) SetStringValue(section.c_str(), KeyFor(command).c_str(), text, iniFile.c_str());
}

void EditToolTipText(HWND button, const TooltipTexts& texts, int command, const std::string& builtIn) {
    std::array<char, kTextBufferSize> text{};
    texts.read(command, builtIn).copy(text.data(), kLongestButtonText);
    const INT_PTR answer = ::DialogBoxParamA(GetLibInstance(), MAKEINTRESOURCEA(TOOLTIP_DIALOG), button,
                                             TBParamsDlgProc, reinterpret_cast<LPARAM>(text.data()));
    if (answer > 0) texts.write(command, text.data() == kDefaultWord ? builtIn.c_str() : text.data());
}

INT_PTR CALLBACK TBParamsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: StartDialog(dialog, reinterpret_cast<char*>(lParam)); return TRUE;
        case WM_COMMAND: return OnDialogButton(dialog, LOWORD(wParam));
        case WM_DESTROY: ::RemovePropA(dialog, kTextProperty); break;
    }
    return FALSE;
}

}  // namespace winutil
