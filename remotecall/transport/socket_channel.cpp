#include "remotecall/transport/socket_channel.h"

namespace remotecall {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::size_t kReadAheadSize = 64 * 1024;

/// Windows may fail a single transfer of many megabytes for want of buffer space.
constexpr std::size_t kLongestTransfer = 1024 * 1024;

constexpr milliseconds kDispatchInterval = 50ms;
constexpr milliseconds kWaitSlice = 100ms;

int TransferLength(common::ConstBytes bytes) {
    return static_cast<int>(std::min(bytes.size(), kLongestTransfer));
}

/// A receive that succeeds without a byte means that the peer has closed.
Arrival ArrivalOf(std::size_t count) {
    return {count, count > 0 ? Ending::Complete : Ending::Closed};
}

}  // namespace

SocketChannel::SocketChannel(common::Socket socket)
    : socket_(socket.get()),
      owned_(std::move(socket)),
      arrived_(::CreateEventA(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr)),
      readAhead_(kReadAheadSize) {}

SocketChannel::~SocketChannel() {
    if (owned_) close();
}

Ending SocketChannel::send(common::ConstBytes bytes, Patience patience) {
    if (!socket_) return Ending::Closed;
    while (!bytes.empty()) {
        const int count = ::send(*socket_, common::AsText(bytes).data(), TransferLength(bytes), 0);
        if (count != SOCKET_ERROR) {
            bytes = bytes.subspan(count);
            continue;
        }
        if (!common::WouldBlock()) return Ending::SocketError;
        const Ending ending = await(common::Readiness::Writable, patience.limit);
        if (ending != Ending::Complete) return ending;
    }
    return Ending::Complete;
}

Arrival SocketChannel::receive(common::Bytes bytes, Patience patience) {
    if (!socket_) return {0, Ending::Closed};
    std::size_t count = takeUnread(bytes);
    if (count == bytes.size()) return {count, Ending::Complete};

    const Clock::time_point deadline = Clock::now() + patience.limit.value_or(0ms);
    while (count < bytes.size()) {
        const common::Bytes rest = bytes.subspan(count);
        const bool readsAhead = rest.size() < readAhead_.size();
        const Arrival some = receiveSome(readsAhead ? common::Bytes(readAhead_) : rest, patience);
        if (some.ending != Ending::Complete) return {count, some.ending};

        if (readsAhead) unread_ = common::ConstBytes(readAhead_).first(some.count);
        count += readsAhead ? takeUnread(rest) : some.count;
        if (patience.limit) patience.limit = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    }
    return {count, Ending::Complete};
}

void SocketChannel::close() {
    // The listener may hold a handle of its own, and then closing ours alone would tell the peer nothing.
    if (socket_) ::shutdown(*socket_, SD_SEND);
    socket_.reset();
    owned_.reset();
}

void SocketChannel::dispatchIfDue() {
    if (Clock::now() - lastDispatch_ < kDispatchInterval) return;
    common::DispatchWaitingMessages();
    lastDispatch_ = Clock::now();
}

Ending SocketChannel::await(common::Readiness wanted, Limit limit) {
    const common::WaitResult result = common::WaitForSocket(*socket_, wanted, limit);
    if (result == common::WaitResult::Ready) return Ending::Complete;
    return result == common::WaitResult::TimedOut ? Ending::TimedOut : Ending::SocketError;
}

Arrival SocketChannel::receiveSome(common::Bytes bytes, Patience patience) {
    if (patience.dispatchesMessages) {
        // The waits of a long copy from a quick peer are all too short to dispatch anything by themselves.
        dispatchIfDue();
        if (arrived_) return receiveOverlapped(bytes, patience.limit);
    }
    for (bool waitsFirst = patience.limit || patience.dispatchesMessages;; waitsFirst = true) {
        const Ending ending =
            waitsFirst ? await(common::Readiness::Readable, patience.limit) : Ending::Complete;
        if (ending != Ending::Complete) return {0, ending};

        const int count = ::recv(*socket_, common::AsChars(bytes).data(), TransferLength(bytes), 0);
        if (count != SOCKET_ERROR) return ArrivalOf(count);
        if (!common::WouldBlock()) return {0, Ending::SocketError};
    }
}

// One request to the system where waiting and then receiving makes two, which is a quarter of a short call's
// time. Only for our own sockets: a caller's may not be made for it, and may be used on after a time-out.
Arrival SocketChannel::receiveOverlapped(common::Bytes bytes, Limit limit) {
    WSABUF buffer{static_cast<ULONG>(TransferLength(bytes)), common::AsChars(bytes).data()};
    WSAOVERLAPPED request{.hEvent = arrived_.get()};
    DWORD count = 0, flags = 0;
    if (::WSARecv(*socket_, &buffer, 1, &count, &flags, &request, nullptr) == 0) return ArrivalOf(count);
    if (::WSAGetLastError() != WSA_IO_PENDING) return {0, Ending::SocketError};

    const Clock::time_point start = Clock::now();
    while (::WaitForSingleObject(arrived_.get(), kWaitSlice.count()) == WAIT_TIMEOUT) {
        if (limit && Clock::now() - start >= *limit) ::CancelIo(reinterpret_cast<HANDLE>(*socket_));
        dispatchIfDue();
    }
    if (::WSAGetOverlappedResult(*socket_, &request, &count, /*fWait=*/TRUE, &flags)) return ArrivalOf(count);
    return {0, ::WSAGetLastError() == WSA_OPERATION_ABORTED ? Ending::TimedOut : Ending::SocketError};
}

std::size_t SocketChannel::takeUnread(common::Bytes bytes) {
    const std::size_t count = common::CopyClipped(bytes, unread_);
    unread_ = unread_.subspan(count);
    return count;
}

}  // namespace remotecall
