// Plays the listener of the remote call package, on a loopback port that the system chooses.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "common/socket.h"
#include "tests/support/child_process.h"

namespace support {

/// A socket that listens on 127.0.0.1 and that child processes do not inherit.
class LoopbackPort {
public:
    LoopbackPort();

    std::uint16_t number() const { return number_; }

    /// The next connection; empty if none comes within `limit`.
    common::Socket accept(std::chrono::milliseconds limit) const;

private:
    common::Socket socket_;
    std::uint16_t number_;
};

common::Socket ConnectToLoopback(std::uint16_t port);

/// A loopback port that nothing holds, for a server that another process starts later. It lies below the
/// ports that the system hands out by itself: one of those, once let go, could go to another test's
/// connection before the server binds it.
std::uint16_t PortForALaterServer();

/// Starts `program` in `folder` for each connection, with the socket and the folder on its command line.
class Listener {
public:
    Listener(std::string program, std::string folder);

    std::uint16_t port() const { return port_.number(); }
    int connectionCount() const { return connectionCount_; }

    /// Whether a server process still runs, or its connection is still open.
    bool isServing();

private:
    /// The listener keeps a handle to the connection and ends it together with the process, since
    /// Wine closes the sockets of an ended process only some time later.
    struct Server {
        Server(const std::string& program, const std::string& folder, common::Socket socket);
        ~Server();

        common::Socket connection;
        ChildProcess process;
    };

    void startServer(common::Socket connection);
    void forgetEndedServers();

    std::string program_;
    std::string folder_;
    LoopbackPort port_;
    std::atomic<int> connectionCount_ = 0;
    std::mutex mutex_;
    std::list<Server> servers_;
    std::jthread thread_;
};

}  // namespace support
