// Automatic version control: right after the handshake, one side offers the files of its list and the
// other takes those that it lacks or holds in an older form.
#pragma once

#include "remotecall/transport/exchange.h"

namespace remotecall {

/// Runs the exchanges that `flags` call for: first the client's files, then the server's. A single file
/// that cannot be moved is reported and passed over; false means that the connection is of no more use.
[[nodiscard]] bool ExchangeListedFiles(Link link, Flags flags);

}  // namespace remotecall
