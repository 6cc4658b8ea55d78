/*
 * Receives the messages of panel windows and passes them to the functions that deal with them.
 * PanelWndProc tries four handlers in turn, for frame, keys, mouse and controls, and the first
 * Answer with a value ends the search. Without one the message goes to DefWindowProcA, even if a
 * handler has already acted on it. Some events are not carried out here but left in Pending(),
 * where a later one overwrites an earlier one.
 */
#include "runtime/window/frames/panel_procedure.h"

#include <mmsystem.h>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/controls/custom_controls.h"
#include "runtime/window/controls/focus.h"
#include "runtime/window/controls/notifications.h"
#include "runtime/window/controls/scroll_requests.h"
#include "runtime/window/desktop/find_dialog.h"
#include "runtime/window/drawing/control_colors.h"
#include "runtime/window/drawing/focus_frames.h"
#include "runtime/window/frames/activation.h"
#include "runtime/window/frames/creation.h"
#include "runtime/window/frames/palette_change.h"
#include "runtime/window/frames/placement.h"
#include "runtime/window/frames/resizing.h"
#include "runtime/window/frames/session_end.h"
#include "runtime/window/frames/showing.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/input/converse_wait.h"
#include "runtime/window/input/keyboard.h"
#include "runtime/window/input/message_step.h"
#include "runtime/window/input/window_switch.h"
#include "runtime/window/labels/label_windows.h"
#include "runtime/window/mouse/capture.h"
#include "runtime/window/mouse/clicks.h"

namespace runtime::display {
namespace {

/// Nothing leaves the message to the system.
using Answer = std::optional<LRESULT>;
// Zero is an answer too: PanelWndProc asks whether the optional holds a value, not what the value
// is.
constexpr Answer kHandled = 0;
constexpr Answer kDefault = std::nullopt;

constexpr Answer HandledIf(bool handled) {
    return handled ? kHandled : kDefault;
}

/// A window also goes with its parent or its owner, so this is where its record learns of it.
void OnPanelDestroy(HWND window) {
    // The code below drops whatever window is current, so the context must be in force first.
    // Without one, nothing is dropped.
    const WindowContext context(window);
    if (!context) return;
    hooks::StopMediaSlots(DataType::Any);
    DropWindowRecord(CurrentWindow());
}

void OnCustomControlNotify(HWND window, LPARAM notice) {
    // A notice from a window other than the current one is discarded unless the program may switch
    // there. The switch is marked before the event is sent or stored.
    if (window != CurrentWindowHandle()) {
        if (!CanSwitchToWindow(window)) return;
        MarkWindowSwitch(window);
    }
    // The low word is the field's id and the high word a signed code: 0xFFFF0005 gives field 5 and
    // code -1.
    FieldId value = static_cast<FieldId>(LOWORD(notice));
    const auto code = static_cast<std::int16_t>(HIWORD(notice));
    // An event that is taken here leaves nothing in Pending(); otherwise it is stored as a control
    // event.
    if (SendCustomControlEvent(value, code, {})) return;
    Pending().key = event::kControl;
    Pending().eventId = value;
    Pending().eventValue = code;
}

Answer OnPanelNotice(HWND window, PanelNotice notice, LPARAM value) {
    switch (notice) {
        case PanelNotice::RestoreCaret:
            if (!IsCaretSuspended()) return kDefault;
            CreateFieldCaret(window);
            return kHandled;
        case PanelNotice::Timeout:
            Pending().key = event::kTimeout;
            Pending().eventValue = LOWORD(value);
            return kHandled;
        case PanelNotice::CustomControl: OnCustomControlNotify(window, value); return kHandled;
        // Code 0 equals BN_CLICKED, so this notice takes the same path as a real click that
        // arrives by WM_COMMAND.
        case PanelNotice::ControlClick: OnControlCommand(window, LOWORD(value), 0); return kHandled;
        case PanelNotice::Key: Pending().key = LOWORD(value); return kHandled;
        default: return kDefault;
    }
}

Answer OnSystemKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CloseComboDropDown();
    // The system's menus take the keys and the mouse from here.
    if (Mouse().captureMode == CaptureMode::Held) {
        SuspendMouseCapture();
    } else {
        EndHint(true);
    }
    if (message == WM_SYSKEYUP) return HandledIf(OnSystemKeyUp(wParam));
    // SC_KEYMENU asks for the menu by keyboard. A child panel hands it to its parent, and if that
    // is a child panel too, it hands it on in turn, until a top-level window leaves it to the
    // system.
    if (message != WM_SYSCOMMAND || wParam != SC_KEYMENU || !HasStyle(window, WS_CHILD)) return kDefault;

    // Only a top-level window has a menu bar.
    ::SendMessageA(::GetParent(window), message, wParam, lParam);
    return kHandled;
}

/// The key itself comes when it is released.
Answer OnMenuCharacter(char character, WORD menuKind) {
    // MNC_CLOSE in the high word makes the system close the active menu. In an open popup, marked
    // by MF_POPUP, the character is left to the system instead.
    return menuKind != MF_POPUP && IsFieldAccelerator(character) ? Answer(MAKELRESULT(0, MNC_CLOSE))
                                                                 : kDefault;
}

Answer HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: OnPanelDestroy(window); return kDefault;
        case WM_CLOSE: OnPanelClose(window); return kHandled;
        case WM_MOVE: OnPanelMove(window, PointOf(lParam)); return kHandled;
        case WM_SIZE: OnPanelSize(window, wParam); return kHandled;
        // The limits are written straight into the system's structure. If the function declines,
        // the system's own limits stand.
        case WM_GETMINMAXINFO:
            return HandledIf(OnGetMinMaxInfo(window, *reinterpret_cast<MINMAXINFO*>(lParam)));
        // The high word tells whether the window is minimized, so only the low word may be
        // compared. The default handling still follows, and gives an activated window the focus.
        case WM_ACTIVATE: OnPanelActivate(window, LOWORD(wParam) != WA_INACTIVE); return kDefault;
        case WM_ACTIVATEAPP: OnApplicationActivated(wParam != FALSE); return kDefault;
        case WM_MOUSEACTIVATE: return OnPanelMouseActivate(window, LOWORD(lParam));
        case WM_SETFOCUS: OnPanelSetFocus(window); return kDefault;
        case WM_KILLFOCUS: OnPanelKillFocus(window, reinterpret_cast<HWND>(wParam)); return kDefault;
        case WM_PAINT: OnPanelPaint(window); return kHandled;
        case WM_ERASEBKGND: return kHandled;  // Painting covers the background too.
        case WM_TIMER: OnPanelTimer(window); return kDefault;
        // The notice kind travels in wParam and its data in lParam. Kinds without a case in
        // OnPanelNotice fall through to the system, which does nothing with WM_USER.
        case WM_USER: return OnPanelNotice(window, static_cast<PanelNotice>(wParam), lParam);
        // FALSE objects to the end of the session. kHandled would not do for consent here, because
        // its 0 reads as FALSE.
        case WM_QUERYENDSESSION: return OnQueryEndSession() ? TRUE : FALSE;
        case WM_ENDSESSION: OnEndSession(wParam != FALSE); return kHandled;
        case WM_PALETTECHANGED: RepaintOnPaletteChange(reinterpret_cast<HWND>(wParam)); return kDefault;
        case MM_MCINOTIFY: return HandledIf(hooks::OnMciNotify(wParam, lParam));
        case kControlNoticeMessage: ForwardControlNotice(window, lParam); return kHandled;
        default: return kDefault;
    }
}

Answer HandleKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: OnKeyDown(wParam); return kHandled;
        case WM_CHAR: OnCharacter(wParam, lParam); return kHandled;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
        case WM_SYSCOMMAND: return OnSystemKeyMessage(window, message, wParam, lParam);
        case WM_MENUCHAR: return OnMenuCharacter(static_cast<char>(wParam), HIWORD(wParam));
        case WM_HELP: OnHelpRequest(window, *reinterpret_cast<const HELPINFO*>(lParam)); return kDefault;
        default: return kDefault;
    }
}

Answer HandleMouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This is computed for every message that gets this far, even where lParam holds no position.
    // Only the mouse cases below use it.
    const POINT point = PointOf(lParam);
    switch (message) {
        case WM_MOUSEMOVE: return HandledIf(OnPanelMouseMove(window, wParam, point));
        case WM_LBUTTONDOWN: OnPanelLeftButton(window, point, ButtonPhase::Press); break;
        case WM_LBUTTONUP: OnPanelLeftButton(window, point, ButtonPhase::Release); break;
        case WM_LBUTTONDBLCLK: OnPanelLeftButton(window, point, ButtonPhase::DoubleClick); break;
        case WM_RBUTTONUP: OnPanelRightButton(window, point, ButtonPhase::Release); break;
        case WM_RBUTTONDBLCLK: OnPanelRightButton(window, point, ButtonPhase::DoubleClick); break;
    }
    // Button messages go on to the system after they have been dealt with, and it makes
    // WM_CONTEXTMENU out of a released right button. Only a mouse move can be answered here.
    return kDefault;
}

Answer HandleControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for a menu command and for the window's own scroll bars. For WM_NOTIFY lParam is a
    // pointer to a structure instead, so this value must not be used there.
    const auto control = reinterpret_cast<HWND>(lParam);
    switch (message) {
        case WM_COMMAND: OnControlCommand(window, LOWORD(wParam), HIWORD(wParam)); return kHandled;
        case WM_HSCROLL: OnPanelScroll(window, wParam, control, ScrollBar::Horizontal); return kHandled;
        case WM_VSCROLL: OnPanelScroll(window, wParam, control, ScrollBar::Vertical); return kHandled;
        case WM_NOTIFY: OnTabNotify(*reinterpret_cast<const NMHDR*>(lParam)); return kDefault;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: {
            // The system paints with the returned brush but does not free it, so the brush must
            // outlast this call. Null leaves the colours to the system.
            const HBRUSH brush = OnCtlColor(reinterpret_cast<HDC>(wParam), control);
            return brush != nullptr ? Answer(reinterpret_cast<LRESULT>(brush)) : kDefault;
        }
        default: return kDefault;
    }
}

}  // namespace

LRESULT CALLBACK PanelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    hooks::WindowMessageHook();
    // The find dialog's message is registered with the system and its number known only at run
    // time, so it cannot be a case label in the handlers.
    if (message == FindDialogMessage()) {
        OnFindNotify(*reinterpret_cast<const FINDREPLACEA*>(lParam));
        return 0;
    }
    // A message that one handler leaves to the system still passes through those after it. Each
    // message should therefore have a case in one handler only, or two of them would act on it.
    for (const auto handle :
         {HandleFrameMessage, HandleKeyMessage, HandleMouseMessage, HandleControlMessage}) {
        if (const Answer answer = handle(window, message, wParam, lParam)) return *answer;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace runtime::display
