// The handshake that opens every connection: the client proposes options, and the server strikes out
// those that it does not allow. Automatic version control follows as part of it.
#pragma once

#include <optional>
#include <string_view>

#include "remotecall/transport/exchange.h"

namespace remotecall {

/// Shakes hands on a new connection to a server. A `prefix` goes ahead, for the listener to read.
std::optional<Flags> ShakeHandsWithServer(Channel& channel, std::string_view prefix = {});

/// Shakes hands as a client on the connection that this process serves, to call its own client back.
std::optional<Flags> ShakeHandsWithOwnClient(Channel& channel, RawMode mode);

struct Agreement {
    Flags flags;
    RawMode rawMode;
};

/// The server's side. `persistent` is false for a connection that will carry a single call.
std::optional<Agreement> DoHandshake(Channel& channel, bool persistent);

/// The other end of `ShakeHandsWithOwnClient`, after `Code::Handshake` has been read.
[[nodiscard]] bool AnswerCallBack(Channel& channel);

}  // namespace remotecall
