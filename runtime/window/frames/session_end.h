// What a panel window answers when Windows ends the user's session.
//
// With option "?END" a program may ask to be told: its converse call then returns `event::kEndSession`,
// and the session ends once it has called again, from another thread if it likes. The option's digit
// holds bits: `kHandshake` asks for that at all, `kAtQuery` tells the program when Windows asks whether
// the session may end rather than when it ends, and a third lets the program hear of the closing of a window
// that holds the one it converses.
#pragma once

namespace runtime::display {

/// Whether the session may end. Without the handshake the user is asked to end the program first.
bool OnQueryEndSession();

/// When Windows has decided.
void OnEndSession(bool ending);

/// Whether closing a window that holds the conversed one, as its owner or parent, ends the converse call
/// with `event::kOwnerClose`.
bool EndsConverseOnOwnerClose();

}  // namespace runtime::display
