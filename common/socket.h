// Sockets: their owner, the start of Windows Sockets, and a wait that keeps the caller's windows alive.
#pragma once

#include <winsock2.h>

#include <chrono>
#include <cstddef>
#include <optional>

#include "common/owner.h"

namespace common {

using Socket = Owner<SOCKET, Calls<::closesocket>>;

/// Starts Windows Sockets 1.1. Starts are counted: `StopSockets` undoes one that succeeded.
[[nodiscard]] bool StartSockets();
void StopSockets();

/// A new TCP socket for IPv4; empty on failure.
[[nodiscard]] Socket CreateTcpSocket();

/// Makes calls on `socket` fail with "would block" where they would otherwise wait.
[[nodiscard]] bool SetNonBlocking(SOCKET socket);

/// Whether the thread's last socket call failed only because it would have had to wait.
bool WouldBlock();

/// How many bytes have arrived and not been received yet; nothing when the socket fails.
std::optional<std::size_t> BytesWaiting(SOCKET socket);

enum class Readiness {
    /// Bytes or a connection to accept have arrived, or the peer has closed.
    Readable,
    Writable,
};

enum class WaitResult { Ready, TimedOut, Failed };

/// Sleeps until `socket` is ready or `limit` has passed: for ever without a limit, not at all with one
/// of zero or less. After `Failed`, `WSAGetLastError` tells why. The socket may be blocking or not.
///
/// A wait of more than a few milliseconds dispatches the thread's window messages, so window procedures
/// may run inside it. A quit message is left for the program's own loop.
[[nodiscard]] WaitResult WaitForSocket(SOCKET socket, Readiness wanted,
                                       std::optional<std::chrono::milliseconds> limit = std::nullopt);

/// Dispatches the window messages that are waiting, for long work whose waits are all short.
void DispatchWaitingMessages();

}  // namespace common
