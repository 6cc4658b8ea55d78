#include "tests/sockmsg/support/conversation.h"

#include <thread>

namespace sockmsg::test {
namespace {

using support::Require;

constexpr int kNoMessage = 1;

Answer Receive(int capacity, const std::function<int(char*, int*)>& call) {
    std::string buffer(common::AsLength(capacity), '?');
    int size = capacity;
    const int result = call(buffer.data(), &size);
    if (result != 0) {
        Require(size == capacity, "keep the capacity through a call that delivers nothing");
        return {result};
    }
    Require(common::TextIsFilledWith(buffer.substr(size), '\0'), "find the rest of the buffer cleared");
    return {result, buffer.substr(0, size)};
}

}  // namespace

Host::Host(const SocketLibrary& library) : library_(library) {
    Require(library_.initWinsock() == 1, "start Windows Sockets");
    listener_ = library_.initServer(0);
    Require(listener_ != 0, "listen");
}

Host::~Host() {
    hangUp();
    library_.destroySocket(listener_);
    library_.closeWinsock();
}

unsigned Host::port() const {
    sockaddr_in address{};
    int size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    return ::ntohs(address.sin_port);
}

void Host::accept() {
    hangUp();
    client_ = library_.acceptSocketConnection(listener_);
    Require(client_ != INVALID_SOCKET, "accept a client");
    const BOOL on = TRUE;
    ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

void Host::hangUp() {
    if (client_) library_.destroySocket(std::exchange(client_, 0));
}

void Host::send(std::string_view bytes) const {
    Require(library_.sendSocketMessage(client_, bytes.data(), bytes.size()) == 1, "send to the client");
}

void Host::sendApart(const Texts& pieces, SOCKET receiver) const {
    for (const std::string& piece : pieces) {
        AwaitArrival(receiver, 0);
        send(piece);
    }
}

std::string Host::receive(std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t received = 0;
    std::ignore = support::WaitUntil([&] {
        received += common::AsLength(library_.recvSocketMessage(client_, &bytes[received], count - received));
        return received == count;
    });
    return bytes.substr(0, received);
}

std::ostream& operator<<(std::ostream& out, const Answer& answer) {
    out << "result " << answer.result << ", message" << std::hex;
    for (const std::uint8_t byte : answer.message) out << ' ' << int{byte};
    return out << std::dec;
}

void Terminal::openTelnet(const std::string& port, const char* stationIdent) const {
    library_.initPoint(nullptr, nullptr, "0000", kLoopback, stationIdent);
    entry()->port.assign(port);
}

void Terminal::close() const {
    Require(library_.termDatacomm(nullptr) == 0 && library_.termPoint() == 0, "close the point");
}

void Terminal::connectForEtx(Host& host) const {
    library_.initPoint(nullptr, nullptr, "1000", std::to_string(host.port()).c_str(), kLoopback);
    Require(connect() == 0, "connect");
    host.accept();
}

void Terminal::connectForRecords(Host& host) const {
    openTelnet(std::to_string(host.port()));
    const std::jthread hostSide([&] {
        host.accept();
        host.send(Hex("FF FB 19"));
        Require(host.receive(5) == Hex("FF FD 19 FF EF"), "agree on end of record");
    });
    Require(connect() == 0, "connect");
}

int Terminal::send(std::string_view message) const {
    const int size = message.size();
    return library_.sendMessage(nullptr, message.data(), &size);
}

Answer Terminal::next(int capacity) const {
    return Receive(capacity,
                   [&](char* buffer, int* size) { return library_.nextMessage(nullptr, buffer, size); });
}

Answer Terminal::nextByHeader(int offset, int width, int capacity) const {
    return Receive(capacity, [&](char* buffer, int* size) {
        return library_.nextMsgByHdrLength(nullptr, buffer, size, offset, width);
    });
}

Answer Await(const std::function<Answer()>& call) {
    Answer answer;
    std::ignore = support::WaitUntil([&] { return (answer = call()).result != kNoMessage; });
    return answer;
}

void AwaitArrival(SOCKET socket, std::size_t count) {
    Require(support::WaitUntil([&] { return common::BytesWaiting(socket) == count; }),
            "see " + std::to_string(count) + " bytes waiting");
}

}  // namespace sockmsg::test
