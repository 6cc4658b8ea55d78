// What the input loops and the display share while a panel is conversed. There is one set per process.
#pragma once

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/cell.h"
#include "runtime/core/records/panel.h"

namespace runtime {

/// What has happened and no wait has answered yet. Window procedures leave their results here.
struct PendingInput {
    KeyCode key = key::kNone;

    /// A field chosen with the mouse. `NextEvent` moves it on to `ConversationState::clickedField`.
    FieldId fieldClick = 0;
    /// That click leaves the current field without taking its input.
    bool clickCancels = false;
    /// That click came from a scroll bar.
    bool clickScrolled = false;

    /// The window that the user has switched to. It stays until the conversation has followed.
    WindowId windowSwitch = 0;

    /// The menu item or field, and the value, that go with the latest key.
    std::int16_t eventId = 0;
    std::int16_t eventValue = 0;

    /// Whether a wait has something to answer.
    bool any() const { return key != key::kNone || fieldClick != 0 || windowSwitch != 0; }
};

PendingInput& Pending();

/// What a wait answers for the pending input: missing rows first, then a switch, a click, and last any
/// other key. Only a key is taken away, so one that came with a click is answered by the next wait.
KeyCode TakePendingEvent();

enum class CaptureMode {
    None,
    Held,
    /// The mouse has left the window, which takes it again when it comes back.
    Suspended,
    /// Held, and a release outside the window is reported.
    Reporting,
};

/// The display keeps this up to date.
struct MouseState {
    /// At the latest click, in the pixels that the window was designed in, from the origin of its cells.
    int x = 0;
    int y = 0;
    /// The field under the latest right click, or 0.
    FieldId reportedField = 0;

    CaptureMode captureMode = CaptureMode::None;
    Window captureWindow;

    bool isHeld() const { return captureMode == CaptureMode::Held || captureMode == CaptureMode::Reporting; }
};

MouseState& Mouse();

/// The cell of the current window in which `Mouse()` lies.
Cell MouseCell();

/// Whether the current window has the capture, even if suspended.
bool IsMouseCapturedHere();

struct ConversationState {
    /// From the panel's origin.
    Cell cursor;

    /// Where `ActionCode::GoToClickedField` leads, or 0. It lasts until the next wait, so that the field
    /// that is entered can tell how it was reached.
    FieldId clickedField = 0;
    bool clickCancels = false;

    /// Flipped by the insert key, and off again in each new field.
    bool insertToggled = false;

    /// A scroll key has moved every field out of view. The window is not scrolled back to the cursor
    /// while this is set.
    bool scrolledAway = false;

    /// That of the outermost conversation, which holds for all inside it.
    SwitchReporting switchReporting = SwitchReporting::Off;

    /// A parent window that the user chose while the program was told of its child. The next conversation
    /// with that child begins on the parent's toolbar.
    Window toolbarToVisit;

    /// The window that the program has been told the user switched to, until a conversation next settles
    /// where its input starts. A field clicked there meanwhile is that conversation's to go to.
    Window switchedTo;

    bool returnsOnSwitch() const { return switchReporting != SwitchReporting::Off; }
};

ConversationState& Conversation();

/// Makes the pending click, or the lack of one, the conversation's.
void TakePendingClick();

/// Whether a field has the input, as against the bare window.
bool IsInFieldMode();

/// Forgets all of the above.
void ResetConversationState();

}  // namespace runtime
