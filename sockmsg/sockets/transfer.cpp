#include "sockmsg/sockets/transfer.h"

#include "sockmsg/base/log.h"
#include "sockmsg/sockets/lookahead.h"
#include "sockmsg/sockets/socket_errors.h"

namespace sockmsg {
namespace {

using namespace std::chrono_literals;
using common::Readiness;
using common::WaitResult;

constexpr int kMostReceiveWaits = 100;
constexpr auto kReceivePatience = 100ms;

/// Whether the first bytes to arrive fill `buffer`, in which case none need be taken from the socket.
bool PeekInPlace(SOCKET socket, common::Bytes buffer) {
    return HeldBytes(socket).empty() &&
           common::WaitForSocket(socket, Readiness::Readable) == WaitResult::Ready &&
           ::recv(socket, common::AsChars(buffer).data(), buffer.size(), MSG_PEEK) == std::ssize(buffer);
}

}  // namespace

bool PollSocketAccept(SOCKET socket) {
    const Trace trace("PollSocketAccept", LogLevel::Verbose);
    return !HeldBytes(socket).empty() ||
           common::WaitForSocket(socket, Readiness::Readable, 0ms) != WaitResult::TimedOut;
}

std::optional<std::size_t> PollSocketRead(SOCKET socket) {
    const Trace trace("PollSocketRead", LogLevel::Verbose);
    const std::size_t held = HeldBytes(socket).size();
    if (common::WaitForSocket(socket, Readiness::Readable, 0ms) == WaitResult::TimedOut) return held;
    if (const std::optional<std::size_t> waiting = common::BytesWaiting(socket)) return held + *waiting;
    Log("      PollSocketRead: ioctlsocket(), iResult=%s", "SOCKET_ERROR");
    return std::nullopt;
}

std::optional<std::size_t> RecvSocketMessage(SOCKET socket, common::Bytes buffer) {
    const Trace trace("RecvSocketMessage");
    std::size_t received = common::CopyClipped(buffer, HeldBytes(socket));
    ConsumeHeldBytes(socket, received);
    for (int waits = 0; received < buffer.size();) {
        const std::span<char> rest = common::AsChars(buffer.subspan(received));
        const int count = ::recv(socket, rest.data(), rest.size(), 0);
        if (count == 0) break;
        if (count > 0) {
            received += count;
        } else if (!common::WouldBlock()) {
            LogSocketError("RecvSocketMessage", "recv");
            return std::nullopt;
        } else if (++waits > kMostReceiveWaits ||
                   common::WaitForSocket(socket, Readiness::Readable, kReceivePatience) ==
                       WaitResult::TimedOut) {
            break;
        }
    }
    return received;
}

std::optional<std::size_t> PeekSocketMessage(SOCKET socket, common::Bytes buffer) {
    const Trace trace("PeekSocketMessage");
    if (buffer.empty()) return 0;
    if (!PeekInPlace(socket, buffer)) {
        const Arrival arrival = HoldBytes(socket, buffer.size(), kNoDeadline);
        if (arrival == Arrival::Closed) return 0;
        if (arrival != Arrival::Bytes) return std::nullopt;
        common::CopyClipped(buffer, HeldBytes(socket));
    }
    LogHexDump(buffer);
    return buffer.size();
}

bool SendSocketMessage(SOCKET socket, common::ConstBytes bytes) {
    Trace trace("SendSocketMessage");
    LogHexDump(bytes);
    while (!bytes.empty()) {
        const int count = ::send(socket, common::AsText(bytes).data(), bytes.size(), 0);
        if (count != SOCKET_ERROR) {
            bytes = bytes.subspan(count);
        } else if (!common::WouldBlock() ||
                   common::WaitForSocket(socket, Readiness::Writable) == WaitResult::Failed) {
            LogSocketError("SendSocketMessage", "send");
            trace.setOutcome(": bResult=0");
            return false;
        }
    }
    trace.setOutcome(": bResult=1");
    return true;
}

}  // namespace sockmsg
