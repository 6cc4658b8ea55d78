// The bytes of one connection, whatever carries them.
#pragma once

#include <winsock2.h>

#include <chrono>
#include <optional>

#include "common/bytes.h"

namespace remotecall {

/// How a transfer waits for the peer.
struct Patience {
    /// Nothing for "for ever"; zero takes only what has already arrived.
    std::optional<std::chrono::milliseconds> limit;
    /// A wait with a limit always does.
    bool dispatchesMessages = false;
};

inline constexpr Patience kWithoutWaiting{std::chrono::milliseconds(0)};

enum class Ending {
    Complete,
    TimedOut,
    Closed,
    /// `WSAGetLastError` tells which.
    SocketError,
};

struct Arrival {
    std::size_t count;
    Ending ending;
};

class Channel {
public:
    virtual ~Channel() = default;

    [[nodiscard]] virtual Ending send(common::ConstBytes bytes, Patience patience) = 0;

    /// Fills `bytes`, or as many of them as arrive before the transfer ends otherwise.
    [[nodiscard]] virtual Arrival receive(common::Bytes bytes, Patience patience) = 0;

    /// Ends the conversation. Every later transfer fails.
    virtual void close() = 0;

    /// Nothing when no socket carries the bytes, or no longer.
    virtual std::optional<SOCKET> socket() const = 0;
};

}  // namespace remotecall
