#pragma once

#include "remotecall/transport/exchange.h"

namespace remotecall {

/// Starts the command line of a message whose code has been read, and answers whether to go on serving.
/// A directory that the message names stays the current one afterwards.
[[nodiscard]] bool HandleRemoteCmd(Link link);

}  // namespace remotecall
