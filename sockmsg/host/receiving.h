// Taking the host's messages, one at a time. A call that delivers no message loses no byte: what has
// arrived of the next one is there for the next call.
#pragma once

#include "common/bytes.h"

namespace sockmsg {

enum class ReceiveResult {
    /// Also when there is no connection.
    SocketError = -1,
    Delivered = 0,
    /// None yet, or none any more since the host has closed.
    NoMessage = 1,
    /// The receive failed, memory did, or a message was too long to be kept.
    ReceiveError = 2,
};

struct Receipt {
    ReceiveResult result;
    /// Of the message delivered. The rest of the buffer is then zero.
    std::size_t length = 0;
};

/// The next message in the connection's framing, cut to fit `buffer`.
[[nodiscard]] Receipt NextMessage(common::Bytes buffer);

/// The next message by the length in its header: `width` bytes at `offset`. An impossible header or
/// length answers `NoMessage` and consumes nothing.
[[nodiscard]] Receipt NextMsgByHdrLength(common::Bytes buffer, int offset, int width);

}  // namespace sockmsg
