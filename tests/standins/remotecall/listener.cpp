/*
 * Accepts loopback connections on a thread and starts a server process for each, which inherits
 * the socket and finds its number on the command line. The same thread drops servers whose process
 * has ended, so a mutex guards the list that it shares with isServing.
 */
#include "tests/standins/remotecall/listener.h"

#include <bit>
#include <filesystem>
#include <random>

#include "tests/support/require.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr char kPrefixMark = '\xFF';

sockaddr LoopbackAddress(std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = ::htons(port)};
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    return std::bit_cast<sockaddr>(address);
}

common::Socket Inheritable(common::Socket socket, bool inherited) {
    ::SetHandleInformation(reinterpret_cast<HANDLE>(socket.get()), HANDLE_FLAG_INHERIT, inherited);
    return socket;
}

// Peeking leaves a first byte that is not a mark for the server to read. Otherwise everything up
// to and including the second mark is removed: of FF 41 42 FF 43, only 43 remains.
void ConsumePrefix(SOCKET socket) {
    char byte = 0;
    if (::recv(socket, &byte, 1, MSG_PEEK) != 1 || byte != kPrefixMark) return;
    for (int marks = 0; marks < 2 && ::recv(socket, &byte, 1, 0) == 1;) marks += byte == kPrefixMark;
}

}  // namespace

LoopbackPort::LoopbackPort() {
    Require(common::StartSockets(), "start sockets");
    socket_ = Inheritable(common::CreateTcpSocket(), false);
    // Port 0 lets the system choose; getsockname then overwrites the address with the chosen port.
    sockaddr address = LoopbackAddress(0);
    int size = sizeof address;
    Require(::bind(socket_.get(), &address, size) == 0 && ::listen(socket_.get(), SOMAXCONN) == 0 &&
                ::getsockname(socket_.get(), &address, &size) == 0,
            "listen on a loopback port");
    number_ = ::ntohs(std::bit_cast<sockaddr_in>(address).sin_port);
}

std::uint16_t PortForALaterServer() {
    // The system's own ports start at 32768. Each search starts at a place of its own, at random: tests that
    // run at once under wine servers of their own have the same process ids.
    constexpr std::uint16_t kFirst = 20000, kCount = 12000;
    Require(common::StartSockets(), "start sockets");
    const auto start = static_cast<std::uint16_t>(std::random_device()() % kCount);
    for (std::uint16_t step = 0; step < kCount; ++step) {
        // Wraps around within 20000 to 31999: with start 11999, step 0 tries 31999 and step 1
        // tries 20000.
        const auto port = static_cast<std::uint16_t>(kFirst + (start + step) % kCount);
        const common::Socket socket = common::CreateTcpSocket();
        const sockaddr address = LoopbackAddress(port);
        // The bind only probes: the socket goes out of scope on return, so the port is not
        // reserved.
        if (::bind(socket.get(), &address, sizeof address) == 0) return port;
    }
    Require(false, "find a free loopback port");
    return 0;
}

common::Socket LoopbackPort::accept(std::chrono::milliseconds limit) const {
    if (common::WaitForSocket(socket_.get(), common::Readiness::Readable, limit) !=
        common::WaitResult::Ready) {
        return {};
    }
    return Inheritable(common::Socket(::accept(socket_.get(), nullptr, nullptr)), false);
}

common::Socket ConnectToLoopback(std::uint16_t port) {
    common::Socket socket = Inheritable(common::CreateTcpSocket(), false);
    const sockaddr address = LoopbackAddress(port);
    Require(::connect(socket.get(), &address, sizeof address) == 0, "connect to a loopback port");
    return socket;
}

Listener::Listener(std::string program, std::string folder)
    : program_(std::move(program)), folder_(std::move(folder)) {
    // The thread is the last member, so it is destroyed first: its destructor requests the stop
    // and joins while the port, mutex and list still exist.
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // The limit bounds how long a stop request goes unnoticed on an idle port, and how
            // long an ended server stays listed.
            if (common::Socket connection = port_.accept(200ms)) startServer(std::move(connection));
            forgetEndedServers();
        }
    });
}

bool Listener::isServing() {
    const std::scoped_lock lock(mutex_);
    return !servers_.empty();
}

void Listener::startServer(common::Socket connection) {
    ConsumePrefix(connection.get());
    ++connectionCount_;
    const std::scoped_lock lock(mutex_);
    // The folder is made absolute because it is also the child's working directory, from which a
    // relative argument would be resolved a second time.
    servers_.emplace_back(program_, std::filesystem::absolute(folder_).string(), std::move(connection));
}

void Listener::forgetEndedServers() {
    const std::scoped_lock lock(mutex_);
    servers_.remove_if([](const Server& server) {
        return ::WaitForSingleObject(server.process.handle(), 0) == WAIT_OBJECT_0;
    });
}

Listener::Server::Server(const std::string& program, const std::string& folder, common::Socket socket)
    : connection(Inheritable(std::move(socket), true)),
      process(program + " " + std::to_string(connection.get()) + " " + folder, folder) {
    // Later children must not inherit this socket, since their copies would keep the connection
    // open.
    connection = Inheritable(std::move(connection), false);
}

Listener::Server::~Server() {
    ::shutdown(connection.get(), SD_SEND);
}

}  // namespace support
