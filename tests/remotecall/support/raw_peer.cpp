/*
 * Builds the bytes of remote-call messages and plays one end of the connection with them over a
 * loopback socket. Number and field helpers feed the message builders, whose strings RawPeer sends
 * or compares with what it reads. The fixtures put that peer opposite the package, as its server
 * or as its client. load must come before the client fixture's start and request, which use the
 * package it creates, and accept or start gives the peer its socket.
 */
#include "tests/remotecall/support/raw_peer.h"

#include <sstream>

#include "tests/support/wait.h"

namespace support {

// Reading stops at the first word that is not hexadecimal. The words go into an int, since a char
// would take in one character instead of a number.
std::string Hex(std::string_view digits) {
    std::istringstream words{std::string(digits)};
    std::string bytes;
    for (int byte = 0; words >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

std::string U16(std::uint16_t number) {
    // High byte first, whatever the machine's own order: 0x0280 becomes 02 80.
    return {static_cast<char>(number >> 8), static_cast<char>(number)};
}

std::string U32(std::uint32_t number) {
    return U16(number >> 16) + U16(number);
}

std::string Field(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

std::string Noise(std::size_t size) {
    // A prime period, so that a block in the wrong place shows.
    std::string bytes;
    // Doubling keeps the period, since the length stays a multiple of 251: for 600 bytes it grows
    // to 502, then 1004, and is cut.
    for (int i = 0; i < 251; ++i) bytes += static_cast<char>(i);
    while (bytes.size() < size) bytes += bytes;
    return bytes.substr(0, size);
}

std::string Framed(const std::string& body) {
    // The body goes in unescaped, so a 0x7F inside it looks like the frame's end.
    return '\x7F' + body + '\x7F';
}

std::string Proposal(std::uint32_t flags, const std::string& name) {
    return Framed(name + U32(flags));
}

std::string Verdict(std::uint32_t flags, char status) {
    return Framed(status + U32(flags));
}

std::string Plain(const std::string& value) {
    return Hex("22") + U32(value.size()) + value;
}

std::string Runs(std::uint32_t size, const std::string& records) {
    return Hex("21") + U32(size) + records;
}

std::string Delta(std::uint32_t size, const std::string& records) {
    // The end record is a change of no bytes at offset 0, six zero bytes in all. The size is the
    // caller's, not worked out from the records.
    return Hex("23") + U32(size) + records + Change(0, "");
}

std::string Change(std::uint32_t offset, const std::string& bytes) {
    return U32(offset) + U16(bytes.size()) + bytes;
}

std::string Request(const std::string& program, int count, int total, const std::string& arguments) {
    return Framed(Hex("22") + U16(program.size()) + program + U16(count) + U32(total) + arguments);
}

std::string Reply(int count, int total, const std::string& arguments, const char* code) {
    return Framed(Hex(code) + U16(count) + U32(total) + arguments);
}

std::string Push(const std::string& path) {
    return Framed(Hex("2B") + Field(path, 250));
}

std::string Block(const std::string& bytes) {
    return Framed(Hex("2E") + U32(bytes.size()) + bytes);
}

std::string Query(const std::string& name) {
    return Framed(Hex("2F") + Field(name, 256));
}

std::string Version(std::uint32_t time, std::uint32_t size, const std::string& path) {
    return Framed(Hex("30") + U32(time) + U32(size) + Field(path, 512));
}

RawPeer::RawPeer(common::Socket socket) : socket_(std::move(socket)) {
    // On the loopback, what was sent has then also arrived.
    const BOOL on = TRUE;
    ::setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

void RawPeer::send(const std::string& bytes) const {
    // requestLast needs this: it closes the sending half and then calls request with nothing to
    // send, and a send on that socket would fail even for no bytes.
    if (bytes.empty()) return;
    EXPECT_EQ(::send(socket_.get(), bytes.data(), std::ssize(bytes), 0), std::ssize(bytes));
}

void RawPeer::expect(const std::string& bytes) const {
    EXPECT_EQ(receive(bytes.size()), bytes);
}

void RawPeer::expectClose() const {
    // Asks for one byte, so that a surplus byte or a silence shows as text. A failed read gives
    // the same empty answer as an orderly close.
    EXPECT_EQ(receive(1), "");
}

std::string RawPeer::receive(std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // TCP may deliver a message in pieces. The time limit starts anew with each wait, and what
    // came before a silence stays in the answer.
    while (filled < count) {
        if (common::WaitForSocket(socket_.get(), common::Readiness::Readable, kPatience) !=
            common::WaitResult::Ready) {
            return bytes.substr(0, filled) + "(silence)";
        }
        const int received = ::recv(socket_.get(), &bytes[filled], static_cast<int>(count - filled), 0);
        if (received <= 0) break;
        filled += received;
    }
    return bytes.substr(0, filled);
}

testing::AssertionResult Reported(std::string_view text, const std::string& folder) {
    const std::string reports = TakeErrors(folder);
    return testing::AssertionResult(reports.find(text) != std::string::npos) << "Reports:\n" << reports;
}

void AgainstRawPeer::load(const Configuration& lines) {
    Configure(port.number(), lines);
    package.emplace();
}

void AgainstRawServer::accept() {
    peer = RawPeer(port.accept(kPatience));
}

void AgainstRawServer::acceptAndAgree(std::uint32_t proposed, std::uint32_t answered) {
    accept();
    peer.answer(Proposal(proposed), Verdict(answered));
}

int AgainstRawClient::start(const std::string& opening, const std::string& directory) {
    peer = RawPeer(ConnectToLoopback(port.number()));
    // Both ends of the connection live in this process. Detaching keeps the handle open, for
    // StartServer gets it as a number in its text.
    const SOCKET served = port.accept(kPatience).detach();
    peer.send(opening);
    return package->call("StartServer", Padded("   " + std::to_string(served) + " " + directory, 80).c_str());
}

void AgainstRawClient::startAndAgree(std::uint32_t proposed, std::uint32_t answered) {
    EXPECT_EQ(start(Proposal(proposed)), 0);
    peer.expect(Verdict(answered));
}

int AgainstRawClient::request(const std::string& messages) {
    peer.send(messages);
    return package->call("GetRequest", program.data(), data.data(), information.data());
}

int AgainstRawClient::requestLast(const std::string& messages) {
    peer.send(messages);
    peer.stopSending();
    return request("");
}

}  // namespace support
