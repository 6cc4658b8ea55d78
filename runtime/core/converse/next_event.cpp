/*
 * Waits for the next key or event and turns it into an action. NextEvent first forgets the click
 * of the previous event, then waits and traces, and takes over a pending click unless a window
 * switch is outstanding. ActionOf classifies the key and stores it in the bound record, so it has
 * to follow NextEvent for each input.
 */
#include "runtime/core/converse/next_event.h"

#include "runtime/core/calls/diagnostics.h"
#include "runtime/core/converse/classify_key.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/seams/display/help.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

constexpr KeyCode kSecretKey = '*';

// Only what is traced is masked. The caller still receives the character that was typed into the
// secure field.
bool IsSecret(KeyCode key) {
    return IsCharacterKey(key) && CurrentField() && IsSecure(CurrentField());
}

KeyCode WaitAndTrace() {
    const KeyCode key = display::ConverseWait();
    if (MayTrace() && key != key::kNone) {
        TraceKey(IsSecret(key) ? kSecretKey : key, CurrentWindow().definition().panelName,
                 Window(Pending().windowSwitch).definition().panelName);
    }
    return key;
}

// When the help contents can't be shown, this answers false and the key goes on to the caller as
// an ordinary menu selection.
bool IsServedAsHelp(KeyCode key) {
    return key == event::kMenuSelected && Pending().eventId == kHelpContentsMenuItem &&
           display::ShowHelpContents();
}

}  // namespace

KeyCode NextEvent() {
    Conversation().clickedField = 0;
    Conversation().clickCancels = false;

    KeyCode key = WaitAndTrace();
    while (IsServedAsHelp(key)) key = WaitAndTrace();

    // A click that comes with a switch is on another panel, and waits until that one is current.
    if (Pending().windowSwitch == 0) TakePendingClick();
    return key;
}

Action ActionOf(KeyCode key) {
    const Action action = ClassifyKey(key);
    BoundRecord().key = key;
    return action;
}

}  // namespace runtime
