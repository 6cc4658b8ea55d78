// The display: waiting for the user.
#pragma once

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

/// While this is on, the user can pick an item of the panel and drag its frame.
void TrackItemDrag(bool on);

enum class TabControlStop { None, FocusGoesToTabControl, RestartWalk, LeftTabControl };

/// What the tab control of a tab page makes of a step of the Tab key's walk over the fields.
TabControlStop CheckTabControlStop(bool pastTheEnd);

}  // namespace runtime::display
