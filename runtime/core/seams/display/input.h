// The display: waiting for the user.
#pragma once

#include <optional>

#include "runtime/core/base/key_codes.h"
#include "runtime/core/converse/conversation_state.h"

namespace runtime::display {

/// Waits, as the bound control record says, until input is pending, and answers `TakePendingEvent`.
/// Without a display it is `key::kNone`, at once.
KeyCode ConverseWait();

/// Handles every window message that is waiting.
void DrainMessages();

/// Gives the capture to the current window, or releases it. Clicks in `secondWindow`, if that is one,
/// count as inside.
void SetMouseCapture(CaptureMode mode, Window secondWindow);

/// While this is on, the user can pick an item of the panel and drag its frame. Picking and dragging
/// stay in the window that was current when it was turned on.
void TrackItemDrag(bool on);

/// Where the user dropped a frame. For an item (`item` as `ConverseRecord::ended.id` reports it) the
/// item's new row and column, and its width and height in tenths of a cell; for a selection frame
/// (`item` 0) the cells that it covers now, all counted from the panel's origin.
struct DroppedFrame {
    /// How a selection frame was dragged.
    static constexpr char kDrawn = '3';
    static constexpr char kMovedWhole = 'i';

    int item = 0;
    /// Of a selection frame: `kDrawn` or `kMovedWhole`.
    char hit = 0;
    std::int16_t groupId = 0;
    /// Of a static: the cell where it lay when it was picked.
    std::int16_t staticRow = 0;
    std::int16_t staticColumn = 0;
    std::int16_t row = 0;
    std::int16_t column = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

/// The last frame that was dropped since this was asked, if any.
std::optional<DroppedFrame> TakeDroppedFrame();

/// Takes the frame that is shown, if any, off the window.
void HideDragFrame();

/// The pixels by which the line between two panes was dragged from inside one of them, down being more,
/// once the button has come up; nothing when it was not dragged since this was asked.
std::optional<int> TakeSplitterDrop();

/// Shows the frame of an item (`item`, `groupId` and the static's cell as `DroppedFrame` names them) for
/// the keyboard to move and resize. False when items cannot be picked here.
bool ShowItemFrame(const DroppedFrame& item);

/// With such a frame shown: the arrow keys move it by a cell, Ctrl+Left and Ctrl+Right move its right
/// edge and Ctrl+Up and Ctrl+Down its bottom edge by a tenth of a cell. False for other keys.
bool KeyMoveItemFrame(KeyCode key);

/// Opens a selection frame over one cell, which Ctrl+Right and Ctrl+Down widen and heighten by a cell,
/// Ctrl+Left and Ctrl+Up narrow, and the arrow keys move. False when items cannot be picked here.
bool OpenKeyedSelection(int row, int column);

/// Drops such a frame where the keys have taken it; false when none is shown. A selection frame stays
/// shown: dropped again after the arrow keys alone have moved it, it reports a move as a whole.
bool DropKeyedFrame();

enum class TabControlStop { None, FocusGoesToTabControl, RestartWalk, LeftTabControl };

/// What the tab control of a tab page makes of a step of the Tab key's walk over the fields.
TabControlStop CheckTabControlStop(bool pastTheEnd);

}  // namespace runtime::display
