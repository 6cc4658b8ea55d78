// Direct mode, in which the outside library TSLCLNT.DLL carries a server's bytes in place of a socket.
#pragma once

#include <memory>

#include "remotecall/transport/channel.h"

namespace remotecall {

/// Null, after a report, when the library is missing or lacks one of its two entries.
std::unique_ptr<Channel> OpenDirectChannel();

}  // namespace remotecall
