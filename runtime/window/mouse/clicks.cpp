#include "runtime/window/mouse/clicks.h"

#include <utility>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/window/controls/focus.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/pointer.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/host_window.h"
#include "runtime/window/frames/menu_bar.h"
#include "runtime/window/input/field_choice.h"
#include "runtime/window/labels/label_windows.h"
#include "runtime/window/mouse/drag_frame.h"
#include "runtime/window/mouse/pane_splitter.h"

namespace runtime::display {
namespace {

struct ClickState {
    bool leftButtonDown = false;
    /// A double click is reported when its button comes up.
    bool leftDoubleClick = false;
    bool rightDoubleClick = false;
} state;

bool ShowsPanel() {
    return CurrentWindow().state().width != 0 && CurrentPanel();
}

/// Also makes the point the place of `Mouse()`. A program that holds the capture does its own hit testing.
Field FieldAt(POINT point) {
    MouseToDesignPoint(point);
    if (Mouse().isHeld()) return {};
    const Field field = FieldAtCell(MouseCell(), HitBy::Mouse);
    return CurrentWindow().definition().noFieldMode == 0 || field.isButton() ? field : Field();
}

/// A display-only member of a group passes the focus on. False when the click is to count as one on no field.
bool GoToField(const InputWindow& window, Field field) {
    const bool takesFocus = CanTakeFocus(field);
    if (!takesFocus && !GroupOf(field)) return true;

    const Field target = takesFocus ? field : FirstGroupInputField(field);
    if (target) window.chooseField(target);
    return target || !field.attributes().flags.has(FieldFlag::DisabledInGroup);
}

void ReleaseImage(Field image, bool doubleClick) {
    const bool reportsValue =
        GetFieldDrawState(image) == Protection::DisplayOnly && image.layout().helpKey != key::kNone;
    if (doubleClick && !reportsValue) {
        Pending().key = event::kDoubleClick;
        return;
    }
    PressImageField(image, false);
    Pending().key = image.layout().helpKey;
    if (reportsValue) ReportButtonValue(image);
}

void ClickPanel(const InputWindow& window, POINT point, ButtonPhase phase) {
    Field field = FieldAt(point);
    const bool movesFocus =
        window.isOther() || (field != window.inputField() && CurrentWindow().definition().noFieldMode == 0);
    if (field && movesFocus && phase != ButtonPhase::Press && !GoToField(window, field)) field = {};

    const bool isLiveImage = field.is(ControlType::Image) && GetFieldDrawState(field) != Protection::Greyed;
    if (phase == ButtonPhase::DoubleClick) {
        state.leftDoubleClick = true;
    } else if (phase == ButtonPhase::Press) {
        if (isLiveImage) PressImageField(field, true);
    } else if (const bool doubleClick = std::exchange(state.leftDoubleClick, false); isLiveImage) {
        ReleaseImage(field, doubleClick);
    } else {
        Pending().key = doubleClick ? event::kDoubleClick : event::kMouseClick;
        NoteItemDragRelease(doubleClick);
    }
}

/// Inside a host window there is no menu bar, and the right button shows the menu. Null for other windows.
HWND ContextMenuOwnerOf(HWND window) {
    if (IsChildOfHost(window)) return window;
    const HWND parent = ::GetParent(window);
    return parent != nullptr && IsChildOfHost(parent) ? parent : nullptr;
}

void TrackContextMenu(HWND window, POINT point) {
    const HWND owner = ContextMenuOwnerOf(window);
    ::ClientToScreen(window, &point);
    ::TrackPopupMenu(MenuHandleOf(WindowOf(owner)), TPM_RIGHTBUTTON, point.x, point.y, 0, owner, nullptr);
}

}  // namespace

void OnPanelLeftButton(HWND handle, POINT point, ButtonPhase phase) {
    if (phase == ButtonPhase::Press) ActivateChildWindowCaption(handle);
    const bool wasDown = std::exchange(state.leftButtonDown, phase != ButtonPhase::Release);
    if (phase == ButtonPhase::Release && !wasDown) return;

    const MouseSpot given{handle, point};
    const std::optional<MouseSpot> spot = Mouse().isHeld() ? RouteCapturedButton(given, phase) : given;
    if (!spot) {
        Pending().key = event::kMouseReport;
        return;
    }
    const InputWindow window(spot->window);
    if (!window) return;
    // The line between two panes is no frame of an item, nor a selection.
    if (phase == ButtonPhase::Press && spot->window == CurrentWindowHandle() && !IsPaneSplitterDragging())
        BeginFrameDrag(spot->point);
    window.markSwitch();
    CloseComboDropDown();
    if (ShowsPanel()) ClickPanel(window, spot->point, phase);
}

void OnPanelRightButton(HWND window, POINT point, ButtonPhase phase) {
    if (!HasConverseBinding() || window != CurrentWindowHandle() || !ShowsPanel()) return;
    const bool reports = BoundControl().returnsOnRightButton();
    if (!reports && ContextMenuOwnerOf(window) == nullptr) return;
    if (Mouse().captureMode == CaptureMode::Reporting && !IsInCaptureArea(point)) return;

    const Field field = FieldAt(point);
    Mouse().reportedField = field.id();
    const bool doubleClick = std::exchange(state.rightDoubleClick, phase == ButtonPhase::DoubleClick);
    if (phase != ButtonPhase::Release) return;

    if (reports) {
        Pending().key = doubleClick ? event::kRightDoubleClick : event::kRightClick;
    } else if (!doubleClick && !field) {
        TrackContextMenu(window, point);
    }
}

bool OnPanelMouseMove(HWND window, WPARAM keys, POINT point) {
    if ((keys & MK_LBUTTON) == 0) state.leftButtonDown = false;
    EndHint(false);
    TrackCapturedMouse({window, point}, state.leftButtonDown);
    if (window == CurrentWindowHandle() && !IsPaneSplitterDragging())
        TrackFrameDrag(point, state.leftButtonDown);
    return RestoreProgramCursor();
}

void MouseToDesignPoint(POINT point) {
    const Window window = CurrentWindow();
    const WindowState& view = window.state();
    const auto toDesign = [](int pixels, int cellSize, int cellsPerMeasure, int scale) {
        return scale != 0 ? cellSize * pixels * cellsPerMeasure / scale : pixels;
    };
    Mouse().x = toDesign(point.x, window.cellWidth(), kColumnsPerMeasure, view.pixelsPer8Columns) +
                view.firstShownColumn * window.cellWidth();
    Mouse().y = toDesign(point.y, window.cellHeight(), kRowsPerMeasure, view.pixelsPer16Rows) +
                view.firstShownRow * window.cellHeight();
}

}  // namespace runtime::display
