// Moving bytes through a non-blocking socket. Where these wait, they dispatch window messages.
// An answer of nothing means that the socket failed.
#pragma once

#include "common/bytes.h"
#include "common/socket.h"

namespace sockmsg {

/// Whether an accept or a receive would answer at once, be it with an error.
bool PollSocketAccept(SOCKET socket);

/// How many bytes are waiting. A closed peer shows as none.
std::optional<std::size_t> PollSocketRead(SOCKET socket);

/// Fills `buffer`, and answers the count so far when the peer closes, falls silent for a moment or
/// has had to be waited for a hundred times.
[[nodiscard]] std::optional<std::size_t> RecvSocketMessage(SOCKET socket, common::Bytes buffer);

/// Waits until it can fill `buffer` with bytes that the next receive gets again, and answers its
/// size; 0 when the peer closes first.
[[nodiscard]] std::optional<std::size_t> PeekSocketMessage(SOCKET socket, common::Bytes buffer);

/// Whether every byte was sent.
[[nodiscard]] bool SendSocketMessage(SOCKET socket, common::ConstBytes bytes);

}  // namespace sockmsg
