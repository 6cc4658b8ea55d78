#include "runtime/window/frames/showing.h"

#include <utility>

#include "runtime/core/base/national_options.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/core/view/panel_display.h"
#include "runtime/fields/editing/pending_edit.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/mnemonic_text.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/controls/combo_boxes.h"
#include "runtime/window/drawing/focus_frames.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/tab_pages.h"
#include "runtime/window/mouse/drag_frame.h"

namespace runtime::display {
namespace {

int ShowCommandFor(ShowMode mode) {
    switch (mode) {
        case ShowMode::Hidden: return SW_HIDE;
        case ShowMode::Minimised: return SW_MINIMIZE;
        case ShowMode::Maximised: return SW_SHOWMAXIMIZED;
        default: return SW_SHOWNORMAL;
    }
}

void Redisplay(Window window) {
    const HeldWindowDC held;
    RedisplayWindow(window);
}

void DisplayForFirstTime(Window window) {
    const ShowMode mode = window.definition().show;
    if (mode == ShowMode::Hidden || National().windowShowDeferred) {
        Redisplay(window);
        if (mode != ShowMode::Hidden) ShowWindowByMode(window, mode);
    }
    UpdatePanelWindow(window);

    // A window that is minimised or lies in a hidden one is not painted, but needs its controls all the same.
    if (window.definition().panelListChanged) Redisplay(window);
}

void PaintPanels(HWND handle, const RECT& area) {
    const WindowContext context(handle);
    const Window window = CurrentWindow();
    if (!context || (HeightOf(area) == 0 && window.definition().style != WindowStyle::TabPage)) return;

    WindowDefinition& definition = window.definition();
    if (definition.liveUpdate != LiveUpdate::On) {
        definition.liveUpdate = LiveUpdate::Suspended;
        return;
    }
    if (definition.panelListChanged != kPanelsBeingDisplayed) definition.panelListChanged = true;
    RedisplayWindow(window);
}

void PaintWindow(HWND window, const PAINTSTRUCT& paint) {
    const LentDC lent(window, paint.hdc);
    PaintPanels(window, paint.rcPaint);
    RedrawDragFrame(window, paint.hdc);
    if (window == CurrentWindowHandle() && IsInFieldMode()) RepaintCurrentEntry();
    FocusFrameEvent(window, FocusEvent::Repainted);
    // The mark is drawn in the window just painted, whichever window the program works in.
    if (const WindowContext context(window); context) printer::vmt_PreviewMarkFound();
}

}  // namespace

void UpdateWindowCaption(Window window) {
    if (window.title().empty()) return;
    const std::string title(WithoutTrailingControls(window.title()));
    ::SetWindowTextA(HandleOf(window), title.c_str());
    if (IsTabPage(window)) RenameTab(window);
}

void ShowWindowByMode(Window window, ShowMode mode) {
    const HWND handle = HandleOf(window);
    ::ShowWindow(handle, ShowCommandFor(mode));
    if (mode != ShowMode::Hidden) ::EnableWindow(handle, mode != ShowMode::Disabled);
}

void RaiseWindow(Window window) {
    const HWND handle = HandleOf(window);
    if (handle == nullptr) return;
    LeaveActiveChildCaption(handle);
    ::SetActiveWindow(handle);
    if (window.state().parentId == 0) return;
    if (IsTabPage(window)) ShowTabPage(window);
    ::BringWindowToTop(handle);
    SetChildCaptionsActive(handle);
}

void ActivateWindow(Window window) {
    RaiseWindow(window);
    if (Pending().windowSwitch != 0) return;
    SelectNoField();
    DrainMessages();
}

void RefreshWindowDisplay(Window window) {
    const LiveUpdate before = std::exchange(window.definition().liveUpdate, LiveUpdate::On);
    if (before == LiveUpdate::Off || window.definition().panelListChanged) {
        window.definition().panelListChanged = kPanelsBeingDisplayed;
    }
    if (before == LiveUpdate::Off) {
        DisplayForFirstTime(window);
    } else {
        Redisplay(window);
    }

    PendingInput& pending = Pending();
    if (pending.windowSwitch == 0 && pending.key != event::kRepeatScroll) {
        SelectNoField();
        DrainMessages();
    }
    // What happened while the window came into view was not the user's doing.
    if (before != LiveUpdate::On) pending = {};
}

void UpdatePanelWindow(Window window) {
    ::UpdateWindow(HandleOf(window));
}

void OnPanelPaint(HWND window) {
    if (Mouse().captureMode != CaptureMode::None) SuspendCaret(window);

    PAINTSTRUCT paint{};
    ::BeginPaint(window, &paint);
    PaintWindow(window, paint);
    ::EndPaint(window, &paint);
    RepaintClosedComboBox();
}

}  // namespace runtime::display
