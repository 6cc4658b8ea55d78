/*
 * Lets the mouse drag a thin line between a pane and the neighbour above or below it.
 * ArmPaneSplitter works out the rows and keeps them in one shared state, which the begin, track
 * and end calls then read; without an armed neighbour no drag starts. During a drag the line is
 * only inverted pixels on the common parent, so moving it takes one inversion at the old place and
 * one at the new. Ending the drag leaves the signed distance in the state until it is taken.
 */
#include "runtime/window/mouse/pane_splitter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/gdi_handles.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/pointer.h"

namespace runtime::display {
namespace {

constexpr int kLineHeight = 3;
constexpr int kStep = 4;
/// Of the pointer shapes: the one for an edge that moves up and down.
constexpr int kUpDownPointer = 3;

/// The line, inverted on the windows' common parent, which is kept from painting meanwhile.
class DrawnLine {
public:
    DrawnLine(HWND pane, HWND parent) : pane_(pane), parent_(parent) {
        ::LockWindowUpdate(parent);
        // The lock holds back ordinary drawing in the parent too, so the context is asked for with
        // DCX_LOCKWINDOWUPDATE, which lets the line through.
        context_ = common::WindowDC(::GetDCEx(parent, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE), {parent});
    }
    DrawnLine(const DrawnLine&) = delete;
    DrawnLine& operator=(const DrawnLine&) = delete;
    ~DrawnLine() {
        // Released by hand: a member is destroyed only after this body, so the context would still
        // be held when the lock is lifted.
        context_.reset();
        ::LockWindowUpdate(nullptr);
    }

    /// Drawing it twice at one place takes it away.
    void invert(int y) const {
        // Only left and right are kept from the window's rectangle. The rows start at the client
        // origin, because y does not count the pane's border.
        RECT line = WindowRectIn(pane_, parent_);
        const POINT origin = ClientOrigin();
        line.top = origin.y + y;
        line.bottom = line.top + kLineHeight;
        ::InvertRect(context_.get(), &line);
    }

private:
    POINT ClientOrigin() const {
        POINT origin{0, 0};
        ::MapWindowPoints(pane_, parent_, &origin, 1);
        return origin;
    }

    HWND pane_;
    HWND parent_;
    common::WindowDC context_;
};

struct Drag {
    int startY;
    int currentY;
};

struct Panes {
    HWND pane = nullptr;
    // Null means that nothing is armed; InGap and RoutePanePoint test this handle.
    HWND neighbour = nullptr;
    /// The neighbour's rows, and the gap's in which the line may be taken.
    int neighbourTop = 0;
    int neighbourBottom = 0;
    int gapTop = 0;
    int gapBottom = 0;
    int paneHeight = 0;
};

struct {
    Panes armed;
    std::optional<Drag> drag;
    std::optional<DrawnLine> line;
    std::optional<int> dropped;
} state;

HWND CommonParent(HWND pane, HWND neighbour) {
    HWND parent = ::GetParent(pane);
    while (parent != nullptr && !::IsChild(parent, neighbour)) parent = ::GetParent(parent);
    return parent;
}

void Disarm() {
    // A finished drag's distance is not cleared here, so it can still be taken after the pane is
    // armed again.
    state.line.reset();
    state.drag.reset();
    state.armed = {};
}

bool InGap(int y) {
    return state.armed.neighbour != nullptr && y >= state.armed.gapTop && y < state.armed.gapBottom;
}

}  // namespace

PaneSpan ArmPaneSplitter(Window pane, int height) {
    Disarm();
    const PaneSpan own{.top = 0, .height = height, .neighbour = nullptr};
    const HWND neighbour = HandleOf(hooks::SplitterNeighbourOf(pane));
    const HWND handle = HandleOf(pane);
    if (neighbour == nullptr || handle == nullptr || CommonParent(handle, neighbour) == nullptr) return own;

    RECT area = ClientRectOf(neighbour);
    ::MapWindowPoints(neighbour, handle, reinterpret_cast<POINT*>(&area), 2);
    const bool above = area.bottom <= 0;
    // A neighbour that overlaps the pane's rows leaves no gap to drag in.
    if (!above && area.top < height) return own;
    // The line takes in the pane's own edge row, and is at least as high as it is drawn where the panes
    // touch.
    state.armed = {.pane = handle,
                   .neighbour = neighbour,
                   .neighbourTop = static_cast<int>(area.top),
                   .neighbourBottom = static_cast<int>(area.bottom),
                   .gapTop = above ? std::min<int>(area.bottom, 1 - kLineHeight) : height - 1,
                   .gapBottom = above ? 1 : std::max<int>(area.top, height + kLineHeight - 1),
                   .paneHeight = height};
    // With height 100 and a neighbour at rows 104 to 300, the span is 0 to 300 and the gap is rows
    // 99 to 103. With the neighbour at -200 to -4, the span starts at -200, is 300 high, and the
    // gap is rows -4 to 0.
    const int top = std::min<int>(area.top, 0);
    return {.top = top, .height = std::max<int>(area.bottom, height) - top, .neighbour = neighbour};
}

void BeginPaneSplitterDrag(int y) {
    if (!InGap(y) || state.drag) return;
    const HWND parent = CommonParent(state.armed.pane, state.armed.neighbour);
    state.dropped.reset();
    state.drag = Drag{.startY = y, .currentY = y};
    state.line.emplace(state.armed.pane, parent);
    state.line->invert(y);
    ShowPointerShape(kUpDownPointer);
}

bool IsPaneSplitterDragging() {
    return state.drag.has_value();
}

void TrackPaneSplitter(int y) {
    if (!state.drag) {
        if (InGap(y)) ShowPointerShape(kUpDownPointer);
        return;
    }
    const Panes& armed = state.armed;
    const int lowest = std::min(armed.neighbourTop, 0);
    // The line's own height is taken off so that its last row still lies in the span.
    const int highest = std::max(armed.neighbourBottom, armed.paneHeight) - kLineHeight;
    const int target = std::clamp(y, lowest, highest);
    // The division drops the remainder and currentY moves by whole steps, so short moves add up:
    // from 100, y 103 changes nothing and y 110 puts the line at 108.
    const int steps = (target - state.drag->currentY) / kStep;
    if (steps == 0) return;
    state.line->invert(state.drag->currentY);
    state.drag->currentY += steps * kStep;
    state.line->invert(state.drag->currentY);
}

void EndPaneSplitterDrag() {
    if (!state.drag) return;
    // The line must be inverted away before the reset, which gives up the context it is drawn
    // with.
    state.line->invert(state.drag->currentY);
    state.line.reset();
    state.dropped = state.drag->currentY - state.drag->startY;
    state.drag.reset();
    ShowPointerShape(0);
}

PanePoint RoutePanePoint(int y, bool isMove) {
    const Panes& armed = state.armed;
    if (state.drag || armed.neighbour == nullptr) return {.y = state.drag ? 0 : y, .inNeighbour = false};
    // A height of 0 would give -1, and clamp needs an upper bound that is not below the lower one.
    const int lastRow = std::max(armed.paneHeight - 1, 0);
    const bool overNeighbour = y >= armed.neighbourTop && y < armed.neighbourBottom;
    if (!overNeighbour) return {.y = std::clamp(y, 0, lastRow), .inNeighbour = false};
    // A move over the neighbour stays with the pane, on the edge row nearest to it; only buttons
    // get through.
    if (isMove) return {.y = y < 0 ? 0 : lastRow, .inNeighbour = false};
    return {.y = y - armed.neighbourTop, .inNeighbour = true};
}

std::optional<int> TakeSplitterDrop() {
    return std::exchange(state.dropped, std::nullopt);
}

}  // namespace runtime::display
