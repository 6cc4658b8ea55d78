// Bytes that have been taken from a socket but not yet handed to the program.
//
// A wait for "more than is there now" must first empty the socket: while any byte is left in it, it
// counts as readable, so the wait would spin and could not see the peer close. Every receiving call of
// the library serves these held bytes first, so to the program they are simply still waiting.
#pragma once

#include <chrono>

#include "common/bytes.h"
#include "common/socket.h"

namespace sockmsg {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

inline constexpr Deadline kNoDeadline = Deadline::max();

enum class Arrival {
    Bytes,
    /// The deadline came first.
    Nothing,
    Closed,
    /// The peer closed abruptly.
    Reset,
    /// The socket cannot be waited for.
    SocketError,
    /// The receive failed, or there is no memory for the bytes, which then stay in the socket.
    ReceiveError,
};

/// Valid until the next wait: window procedures run in waits, and may call the library.
common::ConstBytes HeldBytes(SOCKET socket);

/// Takes `count` of the held bytes away, from the front.
void ConsumeHeldBytes(SOCKET socket, std::size_t count);

/// For when the socket's number begins or ends its life.
void ForgetHeldBytes(SOCKET socket);

/// Waits for bytes, and adds all that have arrived to the held ones, but no more than `most`.
[[nodiscard]] Arrival WaitForMsg(SOCKET socket, Deadline deadline, std::size_t most = SIZE_MAX);

/// Holds `count` bytes, or as many as come, and answers `Bytes` in the first case. Each time that
/// some arrive, the deadline moves on to leave at least `patience` for the next.
[[nodiscard]] Arrival HoldBytes(SOCKET socket, std::size_t count, Deadline deadline,
                                Clock::duration patience = {});

/// Holds whatever arrives until the deadline, and answers how the last wait ended.
[[nodiscard]] Arrival GatherBytes(SOCKET socket, Deadline deadline);

}  // namespace sockmsg
