#include "common/socket.h"

#include <windows.h>

#include <algorithm>

namespace common {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr WORD kSocketsVersion = MAKEWORD(1, 1);

// A wait is a series of selects, which grow longer while no window message comes. Waiting for an event
// instead would force the socket into non-blocking mode and cancel its owner's own notifications.
constexpr milliseconds kFirstSlice = 8ms;
constexpr milliseconds kLongestSlice = 125ms;
constexpr int kSliceGrowth = 4;

WaitResult Select(SOCKET socket, Readiness wanted, milliseconds slice) {
    fd_set sockets{.fd_count = 1, .fd_array = {socket}};
    timeval limit{.tv_usec = static_cast<long>(std::chrono::microseconds(slice).count())};
    const int count = ::select(0, wanted == Readiness::Readable ? &sockets : nullptr,
                               wanted == Readiness::Writable ? &sockets : nullptr, nullptr, &limit);
    if (count == SOCKET_ERROR) return WaitResult::Failed;
    return count > 0 ? WaitResult::Ready : WaitResult::TimedOut;
}

/// Dispatches messages for the length of one wait, and posts a quit message again when that is over.
class MessagePump {
public:
    ~MessagePump() {
        if (!exitCode_) return;
        const int socketError = ::WSAGetLastError();
        ::PostQuitMessage(*exitCode_);
        ::WSASetLastError(socketError);
    }

    /// Answers whether there was a message.
    bool dispatchOne() {
        MSG message;
        if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
        if (message.message == WM_QUIT) {
            exitCode_ = static_cast<int>(message.wParam);
        } else {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        return true;
    }

private:
    std::optional<int> exitCode_;
};

}  // namespace

bool StartSockets() {
    WSADATA details{};
    return ::WSAStartup(kSocketsVersion, &details) == 0 && details.wVersion != 0;
}

void StopSockets() {
    ::WSACleanup();
}

Socket CreateTcpSocket() {
    return Socket(::socket(AF_INET, SOCK_STREAM, 0));
}

bool SetNonBlocking(SOCKET socket) {
    u_long on = 1;
    return ::ioctlsocket(socket, FIONBIO, &on) == 0;
}

bool WouldBlock() {
    return ::WSAGetLastError() == WSAEWOULDBLOCK;
}

std::optional<std::size_t> BytesWaiting(SOCKET socket) {
    u_long count = 0;
    if (::ioctlsocket(socket, FIONREAD, &count) != 0) return std::nullopt;
    return count;
}

WaitResult WaitForSocket(SOCKET socket, Readiness wanted, std::optional<milliseconds> limit) {
    const Clock::time_point deadline = limit ? Clock::now() + *limit : Clock::time_point::max();
    milliseconds left = limit.value_or(milliseconds::max());
    milliseconds slice = kFirstSlice;
    MessagePump pump;
    for (;;) {
        const WaitResult result = Select(socket, wanted, std::clamp(left, 0ms, slice));
        if (result != WaitResult::TimedOut) return result;
        left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return WaitResult::TimedOut;
        slice = pump.dispatchOne() ? 0ms : std::clamp(kSliceGrowth * slice, kFirstSlice, kLongestSlice);
    }
}

void DispatchWaitingMessages() {
    // Limited, since a window procedure may post a new message for each one that it gets.
    constexpr int kMostMessages = 100;
    MessagePump pump;
    for (int i = 0; i < kMostMessages; ++i) {
        if (!pump.dispatchOne()) return;
    }
}

}  // namespace common
