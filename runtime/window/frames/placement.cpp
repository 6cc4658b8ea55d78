#include "runtime/window/frames/placement.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/frames/frame_style.h"
#include "runtime/window/frames/host_window.h"
#include "runtime/window/mouse/capture.h"

namespace runtime::display {
namespace {

/// The pixel scale of a record is that of so many cells.
constexpr SIZE kCellsPerScale{8, 16};

enum class Placing { First, Again };

struct PlacementState {
    bool changingBars = false;
} state;

SIZE ScaleOf(Window window) {
    return {std::max<int>(window.state().pixelsPer8Columns, 1),
            std::max<int>(window.state().pixelsPer16Rows, 1)};
}

/// The width of the vertical bar and the height of the horizontal one; 0 for one that is not needed.
SIZE ScrollBarSizes(Window window) {
    if (!MayHaveScrollBars(window)) return {};
    const WindowState record = window.state();
    return {record.height < record.virtualHeight ? ::GetSystemMetrics(SM_CXVSCROLL) : 0,
            record.width < record.virtualWidth ? ::GetSystemMetrics(SM_CYHSCROLL) : 0};
}

void ShowScrollBars(HWND window, SIZE bars) {
    state.changingBars = true;
    ::ShowScrollBar(window, SB_VERT, bars.cx != 0);
    ::ShowScrollBar(window, SB_HORZ, bars.cy != 0);
    state.changingBars = false;
}

/// The bars take their room from the cells that the record asks for.
RECT OuterRectOf(Window window, SIZE bars) {
    const POINT corner = CornerOf(window);
    const SIZE covered = CellsCovering(window, bars);
    RECT rect{corner.x, corner.y, corner.x + ColumnsToPixels(window.state().width - covered.cx) + bars.cx,
              corner.y + RowsToPixels(window.state().height - covered.cy) + bars.cy};
    if (!IsChildOfHost(HandleOf(window))) {
        ::AdjustWindowRectEx(&rect, WindowFrameStyle(window), window.state().hasMenu != 0,
                             WindowEdgeStyle(window));
    }
    return rect;
}

void MoveFrameIntoView(Window window, RECT& outer) {
    const POINT shift{std::max<LONG>(-outer.left, 0), std::max<LONG>(-outer.top, 0)};
    if (shift.x == 0 && shift.y == 0) return;
    ::OffsetRect(&outer, shift.x, shift.y);
    const POINT corner = CornerOf(window);
    StoreCorner(window, {corner.x + shift.x, corner.y + shift.y});
}

void FillRestOfParent(HWND window, const RECT& outer, int spareAtBottom) {
    const SIZE room = ClientSizeOf(::GetParent(window));
    ::MoveWindow(window, outer.left, outer.top, room.cx, room.cy - spareAtBottom - outer.top, TRUE);
}

void MoveToOuterRect(Window window, RECT outer, Placing placing) {
    const HWND handle = HandleOf(window);
    if (placing == Placing::First) outer.bottom += StatusBarHeightOf(handle);
    ::MoveWindow(handle, outer.left, outer.top, WidthOf(outer), HeightOf(outer), TRUE);

    if (placing == Placing::First && window.definition().options.has(WindowOption::MinimumSize) &&
        !IsSplitterPane(window)) {
        ::SetWindowLongA(handle, GWL_USERDATA, MAKELONG(WidthOf(outer), HeightOf(outer)));
    }
}

void Place(Window window, Placing placing) {
    const HWND handle = HandleOf(window);
    if (handle == nullptr) return;
    const WindowContext context(window);
    UpdateCellMetrics(window);

    const SIZE bars = ScrollBarSizes(window);
    RECT outer = OuterRectOf(window, bars);
    ShowScrollBars(handle, bars);
    if (placing == Placing::First || (window.state().parentId != 0 && ::IsZoomed(handle))) {
        MoveFrameIntoView(window, outer);
        // The system's reckoning leaves out the line below the menu bar.
        if (window.state().hasMenu != 0) ++outer.bottom;
    }

    if (window.livesInParentWindow()) {
        const HWND parent = ::GetParent(handle);
        if (!::IsIconic(parent)) FillRestOfParent(handle, outer, StatusBarHeightOf(parent));
    } else if (IsChildOfHost(handle)) {
        FillRestOfParent(handle, outer, 0);
    } else {
        MoveToOuterRect(window, outer, placing);
    }

    const SIZE shown = CellsCovering(window, ClientSizeOf(handle));
    window.state().width = shown.cx;
    window.state().height = shown.cy;
    FollowCaptureWindow(window);
}

}  // namespace

void PlaceNewWindow(Window window) {
    Place(window, Placing::First);
}

void SizePanelWindow(Window window) {
    Place(window, Placing::Again);
}

bool IsBeingPlaced() {
    return state.changingBars;
}

int StatusBarHeightOf(HWND window) {
    return ClientSizeOf(::GetDlgItem(window, kStatusBarId)).cy;
}

SIZE WholeCellsIn(Window window, SIZE pixels) {
    const SIZE scale = ScaleOf(window);
    return {pixels.cx * kCellsPerScale.cx / scale.cx, pixels.cy * kCellsPerScale.cy / scale.cy};
}

SIZE CellsCovering(Window window, SIZE pixels) {
    const SIZE scale = ScaleOf(window);
    return {DivideRoundingUp(pixels.cx * kCellsPerScale.cx, scale.cx),
            DivideRoundingUp(pixels.cy * kCellsPerScale.cy, scale.cy)};
}

SIZE ClientSizeOf(HWND window) {
    const RECT client = ClientRectOf(window);
    return {client.right, client.bottom};
}

bool OnGetMinMaxInfo(HWND window, MINMAXINFO& limits) {
    const LONG least = ::GetWindowLongA(window, GWL_USERDATA);
    const bool hasLeastSize = LOWORD(least) != 0 && HIWORD(least) != 0;
    if (hasLeastSize) limits.ptMinTrackSize = {LOWORD(least), HIWORD(least)};
    if (!HasStyle(window, WS_CHILD)) return hasLeastSize;

    const SIZE room = ClientSizeOf(::GetParent(window));
    limits.ptMaxPosition = {};
    limits.ptMaxSize = limits.ptMaxTrackSize = {room.cx, room.cy};
    return true;
}

}  // namespace runtime::display
