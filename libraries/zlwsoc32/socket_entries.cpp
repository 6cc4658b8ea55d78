// The socket calls. Only the low 16 bits of a port count.

#include "libraries/zlwsoc32/arguments.h"
#include "sockmsg/sockets/connections.h"
#include "sockmsg/sockets/transfer.h"

namespace {

using sockmsg::BufferArgument;

// Keeps a count of 0 apart from a failure: 0 is returned as it is, and only a missing count
// becomes SOCKET_ERROR, which is -1.
int CountOrError(std::optional<std::size_t> count) {
    return count ? static_cast<int>(*count) : SOCKET_ERROR;
}

}  // namespace

extern "C" {

BOOL __stdcall InitWinsock() {
    return sockmsg::InitWinsock();
}

void __stdcall CloseWinsock() {
    sockmsg::CloseWinsock();
}

// The cast drops the high bits, so 65616 means port 80. The caller receives the raw socket and
// owns it from then on.
SOCKET __stdcall InitServer(unsigned port) {
    return sockmsg::InitServer(static_cast<std::uint16_t>(port)).detach();
}

// An empty result is turned into INVALID_SOCKET explicitly; otherwise the client is detached and
// belongs to the caller.
SOCKET __stdcall AcceptSocketConnection(SOCKET listener) {
    common::Socket client = sockmsg::AcceptSocketConnection(listener);
    return client ? client.detach() : INVALID_SOCKET;
}

/// `host` must have room for 256 bytes, since it receives the resolver's name for the host.
SOCKET __stdcall InitClient(unsigned port, char* host) {
    if (!host) return sockmsg::kNoSocket;
    // The name is copied into a string of its own before the call, as the same buffer is
    // overwritten below.
    sockmsg::Client client =
        sockmsg::InitClient(static_cast<std::uint16_t>(port), std::string(sockmsg::TextArgument(host)));
    // Without a canonical name the caller's text stays as it was.
    if (!client.canonicalName.empty()) {
        // copy writes no terminator, so it is added behind the characters copied, at most at index
        // kLongest.
        const std::size_t length = client.canonicalName.copy(host, sockmsg::EntryText::kLongest);
        host[length] = '\0';
    }
    return client.socket.detach();
}

BOOL __stdcall PollSocketAccept(SOCKET socket) {
    return sockmsg::PollSocketAccept(socket);
}

int __stdcall PollSocketRead(SOCKET socket) {
    return CountOrError(sockmsg::PollSocketRead(socket));
}

// A negative length, or a null address with a positive length, gives SOCKET_ERROR without the
// socket being touched.
int __stdcall RecvSocketMessage(SOCKET socket, std::uint8_t* start, int length) {
    const auto buffer = BufferArgument(start, length);
    return buffer ? CountOrError(sockmsg::RecvSocketMessage(socket, *buffer)) : SOCKET_ERROR;
}

int __stdcall PeekSocketMessage(SOCKET socket, std::uint8_t* start, int length) {
    const auto buffer = BufferArgument(start, length);
    return buffer ? CountOrError(sockmsg::PeekSocketMessage(socket, *buffer)) : SOCKET_ERROR;
}

// An unusable buffer gives FALSE here, not SOCKET_ERROR, because the result is a BOOL.
BOOL __stdcall SendSocketMessage(SOCKET socket, std::uint8_t* start, int length) {
    const auto bytes = BufferArgument(start, length);
    return bytes && sockmsg::SendSocketMessage(socket, *bytes);
}

// The result says nothing about the socket; it is TRUE in every case.
BOOL __stdcall DestroySocket(SOCKET socket) {
    sockmsg::DestroySocket(socket);
    return TRUE;
}

}  // extern "C"
