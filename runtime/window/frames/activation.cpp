/*
 * Turns activation, clicks, focus changes and closing of panels into pending events for the
 * conversation. A window other than the current one first has to pass CanSwitchToWindow; then a
 * window switch is marked, unless one is pending already. Focus changes also create or destroy the
 * field caret and are passed on to the focus frames.
 */
#include "runtime/window/frames/activation.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/focus_frames.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/session_end.h"
#include "runtime/window/input/window_switch.h"

namespace runtime::display {
namespace {

/// Whether the window is the conversed one or holds it: as an ancestor, or as the owner of it or of one of
/// its ancestors.
bool HoldsCurrentWindow(HWND window) {
    // A child leads to its parent and any other window to its owner. For a child C in P, which is
    // owned by O, the walk visits C, P and O, so the current window counts as holding itself.
    for (HWND holder = CurrentWindowHandle(); holder != nullptr;
         holder = HasStyle(holder, WS_CHILD) ? ::GetParent(holder) : ::GetWindow(holder, GW_OWNER)) {
        if (holder == window) return true;
    }
    return false;
}

}  // namespace

void OnPanelActivate(HWND window, bool activated) {
    if (!activated) return SetChildCaptionsActive(nullptr);
    if (window == CurrentWindowHandle() || !CanSwitchToWindow(window)) return;
    // A window that contains the current one is activated along with it, which is no switch.
    if (!::IsChild(window, CurrentWindowHandle()) && Pending().windowSwitch == 0) MarkWindowSwitch(window);
}

std::optional<LRESULT> OnPanelMouseActivate(HWND window, int hitTest) {
    const bool isChild = HasStyle(window, WS_CHILD);
    if (window != CurrentWindowHandle()) {
        // Kept so that the target can be put back once CanSwitchToWindow has been asked.
        const HWND earlierTarget = SwitchTarget();
        if (!CanSwitchToWindow(window)) {
            ::MessageBeep(MB_OK);
            // The window stays inactive and the click is swallowed.
            return MA_NOACTIVATEANDEAT;
        }
        // Any other click tells of the switch itself, or by activating the window.
        SetSwitchTarget(earlierTarget);
        if (isChild && hitTest == HTCAPTION && Pending().windowSwitch == 0) MarkWindowSwitch(window);
    }
    return isChild ? std::optional<LRESULT>(MA_ACTIVATE) : std::nullopt;
}

void OnPanelSetFocus(HWND window) {
    CreateFieldCaret(window);
    FocusFrameEvent(window, FocusEvent::Regained);
}

void OnPanelKillFocus(HWND window, HWND newFocus) {
    DestroyFieldCaret();
    FocusFrameEvent(window, FocusEvent::Lost);
    // The focus matters further only if a switch to this very window is pending. If it then goes
    // to a field's control, that field is recorded as clicked.
    if (Pending().windowSwitch == 0 || SwitchTarget() != window) return;
    if (const std::optional<FieldId> field = FieldIdOfControl(::GetDlgCtrlID(newFocus)))
        Pending().fieldClick = *field;
}

void OnPanelClose(HWND window) {
    if (window == CurrentWindowHandle() || CanSwitchToWindow(window)) {
        // Closing another window that may be switched to counts as a switch and a close request
        // together.
        if (window != CurrentWindowHandle()) MarkWindowSwitch(window);
        Pending().key = event::kCloseRequest;
    } else if (EndsConverseOnOwnerClose() && HoldsCurrentWindow(window)) {
        Pending().key = event::kOwnerClose;
    }
}

}  // namespace runtime::display
