#include "sockmsg/sockets/lookahead.h"

#include <map>
#include <mutex>

#include "sockmsg/base/global_buffer.h"
#include "sockmsg/base/log.h"
#include "sockmsg/sockets/socket_errors.h"

namespace sockmsg {
namespace {

/// What a receive asks for before it knows how much is waiting. Most messages need no second one.
constexpr std::size_t kFirstReadSize = 8 * 1024;
constexpr std::size_t kMostGathered = 1024 * 1024;

struct Lookahead {
    /// Guards the map only. One socket is received from by one thread at a time.
    std::mutex mutex;
    std::map<SOCKET, GlobalBuffer> held;
} state;

GlobalBuffer& BufferOf(SOCKET socket) {
    const std::lock_guard lock(state.mutex);
    return state.held[socket];
}

Arrival ArrivalOfError() {
    const int code = ::WSAGetLastError();
    if (code == WSAEWOULDBLOCK) return Arrival::Nothing;
    LogSocketError("WaitForMsg", "recv");
    return code == WSAECONNRESET || code == WSAECONNABORTED ? Arrival::Reset : Arrival::ReceiveError;
}

Arrival ReceiveInto(GlobalBuffer& buffer, SOCKET socket, std::size_t most) {
    const std::optional<common::Bytes> room = buffer.grow(most);
    if (!room) return Arrival::ReceiveError;
    const int count = ::recv(socket, common::AsChars(*room).data(), room->size(), 0);
    buffer.dropBack(most - common::AsLength(count));
    if (count == SOCKET_ERROR) return ArrivalOfError();
    return count == 0 ? Arrival::Closed : Arrival::Bytes;
}

Arrival ReceiveWaiting(SOCKET socket, std::size_t most) {
    GlobalBuffer& buffer = BufferOf(socket);
    const std::size_t before = buffer.bytes().size();
    const Arrival arrival = ReceiveInto(buffer, socket, std::min(most, kFirstReadSize));
    if (buffer.bytes().size() - before < kFirstReadSize) return arrival;

    const std::size_t rest = std::min(most - kFirstReadSize, common::BytesWaiting(socket).value_or(0));
    return rest == 0 ? arrival : ReceiveInto(buffer, socket, rest);
}

}  // namespace

common::ConstBytes HeldBytes(SOCKET socket) {
    const std::lock_guard lock(state.mutex);
    const auto found = state.held.find(socket);
    return found == state.held.end() ? common::ConstBytes() : found->second.bytes();
}

void ConsumeHeldBytes(SOCKET socket, std::size_t count) {
    if (count > 0) BufferOf(socket).dropFront(count);
}

void ForgetHeldBytes(SOCKET socket) {
    const std::lock_guard lock(state.mutex);
    state.held.erase(socket);
}

Arrival WaitForMsg(SOCKET socket, Deadline deadline, std::size_t most) {
    const Trace trace("WaitForMsg", LogLevel::Verbose);
    std::optional<std::chrono::milliseconds> limit;
    if (deadline != kNoDeadline)
        limit = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());

    const common::WaitResult result = common::WaitForSocket(socket, common::Readiness::Readable, limit);
    if (result == common::WaitResult::Ready) return ReceiveWaiting(socket, most);
    if (result == common::WaitResult::TimedOut) return Arrival::Nothing;
    LogSocketError("WaitForMsg", "select");
    return Arrival::SocketError;
}

Arrival HoldBytes(SOCKET socket, std::size_t count, Deadline deadline, Clock::duration patience) {
    for (std::size_t held; (held = HeldBytes(socket).size()) < count;) {
        const Arrival arrival = WaitForMsg(socket, deadline, count - held);
        if (arrival != Arrival::Bytes) return arrival;
        deadline = std::max(deadline, Clock::now() + patience);
    }
    return Arrival::Bytes;
}

Arrival GatherBytes(SOCKET socket, Deadline deadline) {
    Arrival arrival;
    do {
        arrival = WaitForMsg(socket, deadline);
    } while (arrival == Arrival::Bytes && Clock::now() < deadline &&
             HeldBytes(socket).size() < kMostGathered);
    return arrival;
}

}  // namespace sockmsg
