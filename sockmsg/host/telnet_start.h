#pragma once

#include <string_view>

#include "common/socket.h"

namespace sockmsg {

/// Answers the host's telnet commands until end of record is agreed or the host falls silent, and sets
/// the framing to match. False when the connection closes or fails first.
[[nodiscard]] bool InitTelnet(SOCKET socket, std::string_view stationIdent);

}  // namespace sockmsg
