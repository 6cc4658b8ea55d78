// Opening and closing sockets. All of them are non-blocking; a failure leaves none open.
#pragma once

#include <cstdint>
#include <string>

#include "common/socket.h"

namespace sockmsg {

[[nodiscard]] bool InitWinsock();
void CloseWinsock();

/// Listens on `port` of every local address. Empty on failure.
[[nodiscard]] common::Socket InitServer(std::uint16_t port);

/// Waits for a client for as long as it takes. Empty on failure.
[[nodiscard]] common::Socket AcceptSocketConnection(SOCKET listener);

struct Client {
    /// Empty on failure.
    common::Socket socket;
    /// The resolver's name for the host, also when connecting failed; empty when it has none.
    std::string canonicalName;
};

/// Connects to a host given by name or by dotted address.
[[nodiscard]] Client InitClient(std::uint16_t port, const std::string& host);

/// Closes a socket, whoever opened it.
void DestroySocket(SOCKET socket);

}  // namespace sockmsg
