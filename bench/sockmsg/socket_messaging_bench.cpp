#include <thread>

#include "bench/support/measure.h"
#include "tests/sockmsg/support/conversation.h"

namespace {

using namespace sockmsg::test;
using support::Require;

constexpr int kRoundTrips = 300;
constexpr int kBufferSize = 1000;
constexpr int kIdleCalls = 20;

/// Sends back whatever the host's client sends, with plain blocking calls, until that one closes.
std::jthread Echo(const Host& host) {
    return std::jthread([socket = host.client()] {
        u_long nonBlocking = 0;
        ::ioctlsocket(socket, FIONBIO, &nonBlocking);
        char buffer[kBufferSize];
        for (int count; (count = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
            ::send(socket, buffer, count, 0);
    });
}

common::Socket ConnectBare(Host& host) {
    common::Socket socket = common::CreateTcpSocket();
    sockaddr_in address{.sin_family = AF_INET, .sin_port = ::htons(host.port())};
    address.sin_addr.s_addr = ::inet_addr(kLoopback);
    Require(::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "connect");
    host.accept();
    return socket;
}

void BareRoundTrips(SOCKET socket, const std::string& message) {
    char buffer[kBufferSize];
    for (int i = 0; i < kRoundTrips; ++i) {
        ::send(socket, message.data(), message.size(), 0);
        Require(::recv(socket, buffer, sizeof buffer, 0) == std::ssize(message), "receive the bare echo");
    }
}

void MessageRoundTrips(const SocketLibrary& library, const std::string& message) {
    char buffer[kBufferSize];
    const int length = message.size();
    for (int i = 0; i < kRoundTrips; ++i) {
        library.sendMessage(nullptr, message.data(), &length);
        int size = sizeof buffer;
        while (library.nextMessage(nullptr, buffer, &size) == 1) continue;
        Require(size == length, "receive the echoed message");
    }
}

void Measure(const std::string& framing, void (Terminal::*connect)(Host&) const) {
    const SocketLibrary library;
    const Terminal terminal(library);
    Host host(library);
    Host bareHost(library);
    (terminal.*connect)(host);
    common::Socket bare = ConnectBare(bareHost);
    const std::jthread echoes[] = {Echo(host), Echo(bareHost)};

    const std::string message = std::string(199, 'm') + '\3';
    bench::CompareTimes(
        framing + " round trip / bare echo", 1.5, [&] { MessageRoundTrips(library, message); },
        [&] { BareRoundTrips(bare.get(), message); });
    bench::MeasureProcessorShare(framing + " receive, waiting / one core", 0.01, [&] {
        for (int i = 0; i < kIdleCalls; ++i) terminal.next();
    });
    terminal.close();
    bare.reset();
}

}  // namespace

int main() {
    Measure("end-of-record", &Terminal::connectForRecords);
    Measure("ETX", &Terminal::connectForEtx);
}
