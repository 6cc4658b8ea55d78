#pragma once

#include "common/handles.h"
#include "common/socket.h"
#include "remotecall/transport/channel.h"

namespace remotecall {

/// A TCP connection, blocking or not.
class SocketChannel final : public Channel {
public:
    /// A channel that is closed from the start.
    SocketChannel() = default;

    /// Takes the socket over, and reads it in bulk.
    explicit SocketChannel(common::Socket socket);

    /// Uses a socket that stays the caller's. Nothing is read ahead, so no byte is lost with this
    /// object, and `close` only shuts the connection down.
    explicit SocketChannel(SOCKET borrowed) : socket_(borrowed) {}

    SocketChannel(const SocketChannel&) = delete;
    ~SocketChannel() override;

    Ending send(common::ConstBytes bytes, Patience patience) override;
    Arrival receive(common::Bytes bytes, Patience patience) override;
    void close() override;
    std::optional<SOCKET> socket() const override { return socket_; }

private:
    using Clock = std::chrono::steady_clock;
    using Limit = std::optional<std::chrono::milliseconds>;

    void dispatchIfDue();
    Ending await(common::Readiness wanted, Limit limit);
    Arrival receiveSome(common::Bytes bytes, Patience patience);
    Arrival receiveOverlapped(common::Bytes bytes, Limit limit);
    std::size_t takeUnread(common::Bytes bytes);

    std::optional<SOCKET> socket_;
    common::Socket owned_;
    common::KernelHandle arrived_;
    common::ByteBuffer readAhead_;
    /// The part of `readAhead_` that nobody has asked for yet.
    common::ConstBytes unread_;
    Clock::time_point lastDispatch_ = Clock::now();
};

}  // namespace remotecall
