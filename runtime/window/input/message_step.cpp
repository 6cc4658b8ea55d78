/*
 * Runs the message loop one step at a time: windows hidden for the step are shown again, a message
 * is fetched, a key that the panel claims is readdressed to the panel window, and the message is
 * dispatched. DrainMessages repeats this until nothing is left. It is also called while hidden
 * windows are being shown, so their list is emptied before that call and the nested step does not
 * meet the same windows again.
 */
#include "runtime/window/input/message_step.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/desktop/find_dialog.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/input/key_routing.h"
#include "runtime/window/input/keyboard.h"

namespace runtime::display {
namespace {

struct StepState {
    std::vector<HWND> hiddenWindows;
    bool editDeleteKey = false;
} state;

void ShowHiddenWindows(const FieldContext& context) {
    if (state.hiddenWindows.empty()) return;
    const std::vector<HWND> windows = std::exchange(state.hiddenWindows, {});

    // What lies behind them must be painted first, by other programs too.
    DrainMessages();
    ::Sleep(0);
    for (const HWND window : windows) ::ShowWindow(window, SW_SHOWNA);
    if (context.window != nullptr) ::SetActiveWindow(context.window);
}

void RouteKey(MSG& message, const FieldContext& context) {
    const bool goesDown = message.message == WM_KEYDOWN;
    if (goesDown && context.kind == ControlType::Edit &&
        (message.wParam == VK_BACK || message.wParam == VK_DELETE)) {
        // Noted before the returns below, so it counts wherever the key ends up.
        state.editDeleteKey = true;
    }
    if (context.window == nullptr) return;
    if (TabControlHoldsFocus()) {
        // The tab control keeps the keys that move between its tabs; the panel takes the others, as it would
        // if it had the focus itself. The editor's panels let their fields' rules decide even for those.
        const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        const bool movesBetweenTabs = message.wParam == VK_LEFT || message.wParam == VK_RIGHT;
        if (!isKey || (movesBetweenTabs && !hooks::IsEditorBuild())) return;
        // A Drawn field has no rule that claims ordinary keys, so it is excepted here and the
        // panel gets them.
        if (context.kind != ControlType::Drawn && !IsTakenByPanel(message, context)) return;
    } else if (!IsTakenByPanel(message, context)) {
        return;
    }
    // The new target must be set before TranslateMessage, which addresses the character message to
    // the window of the key message.
    message.hwnd = context.window;
    if ((goesDown || message.message == WM_KEYUP) && message.wParam == VK_F1) ExpectHelpRequest(goesDown);
}

}  // namespace

FieldContext SaveFieldContext() {
    if (!IsInFieldMode()) return {.window = CurrentWindowHandle()};
    const FieldAttributes& field = CurrentField().attributes();
    return {CurrentWindowHandle(), field.controlType, field.protection, field.usage, field.dataType};
}

bool PumpMessage(const FieldContext& context) {
    ShowHiddenWindows(context);
    MSG message{};
    // PeekMessage also delivers sent messages, whose handlers may hide a window. Answering true
    // then gives a drain another turn to show it.
    if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return !state.hiddenWindows.empty();
    if (IsFindDialogMessage(message)) return true;

    RouteKey(message, context);
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
    return true;
}

void DrainMessages() {
    const FieldContext context = SaveFieldContext();
    while (PumpMessage(context)) {
    }
}

void HideUntilNextStep(HWND window) {
    // A window that is already hidden is not listed, or the next step would show it.
    if (hooks::IsEditorBuild() || !::IsWindowVisible(window)) return;
    state.hiddenWindows.push_back(window);
    ::ShowWindow(window, SW_HIDE);
}

bool TakeEditDeleteKey() {
    return std::exchange(state.editDeleteKey, false);
}

void PostPanelNotice(HWND window, PanelNotice notice, LPARAM value) {
    ::PostMessageA(window, WM_USER, static_cast<WPARAM>(notice), value);
}

}  // namespace runtime::display
