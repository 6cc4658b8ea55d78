#include "remotecall/transport/sockets.h"

#include <optional>

#include "common/bytes.h"
#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

using common::Socket;

constexpr int kBacklog = 5;
constexpr DWORD kRetryPauseMs = 50;
constexpr char kNotLocated[] = "The following server could not be located:\n\t";

Socket Failed(std::string_view text) {
    ShowSocketError(text);
    return {};
}

bool SwitchOn(const Socket& socket, int level, int option) {
    const BOOL on = TRUE;
    return ::setsockopt(socket.get(), level, option, reinterpret_cast<const char*>(&on), sizeof on) == 0;
}

Socket Prepared(Socket socket, Side side) {
    // A program started from here must not keep the connection alive after this process has ended.
    ::SetHandleInformation(reinterpret_cast<HANDLE>(socket.get()), HANDLE_FLAG_INHERIT, 0);
    // Messages leave whole, so holding one back until the last is acknowledged would only delay it.
    SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    if (GetSettings().of(side).useKeepAlive && !SwitchOn(socket, SOL_SOCKET, SO_KEEPALIVE)) {
        return Failed("Could not set SO_KEEPALIVE on socket");
    }
    return socket;
}

/// The configured port on `host`.
sockaddr AddressOf(u_long host) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = ::htons(GetSettings().port)};
    address.sin_addr.s_addr = host;
    return std::bit_cast<sockaddr>(address);
}

std::optional<u_long> Resolve(const std::string& name) {
    // The system would take an empty name for this machine's.
    if (name.empty()) return std::nullopt;
    if (const u_long dotted = ::inet_addr(name.c_str()); dotted != INADDR_NONE) return dotted;
    const hostent* host = ::gethostbyname(name.c_str());
    if (host == nullptr || host->h_addr_list[0] == nullptr) return std::nullopt;
    return reinterpret_cast<const in_addr*>(host->h_addr_list[0])->s_addr;
}

Socket CreateClientSocket() {
    Socket socket = common::CreateTcpSocket();
    if (!socket) return Failed("Socket error encountered while creating new socket");
    return Prepared(std::move(socket), Side::Client);
}

bool MayConnectAgain(std::chrono::steady_clock::time_point start) {
    const Settings& settings = GetSettings();
    return ::WSAGetLastError() == WSAECONNREFUSED && settings.retryOnConnect && settings.timeOut &&
           std::chrono::steady_clock::now() - start < *settings.timeOut;
}

void ReportFailedConnect(const std::string& server) {
    if (::WSAGetLastError() == WSAEHOSTUNREACH) {
        return ShowError(kNotLocated + server + "\nPlease correct this value in tessalin.ini");
    }
    ShowSocketError("Socket error encountered while connecting to server");
    ShowError(
        "Could not connect to Tessaline service on server\nCheck the following:\n"
        "\tPort number in tessalin.ini\n\tAvailability of Tessaline service on the server");
}

/// Wine lets a process receive on an inherited socket, but send only on one that it made itself.
Socket Duplicate(SOCKET inherited) {
    WSAPROTOCOL_INFOA details{};
    if (::WSADuplicateSocketA(inherited, ::GetCurrentProcessId(), &details) != 0) return {};
    return Socket(::WSASocketA(FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, &details, 0,
                               WSA_FLAG_OVERLAPPED));
}

}  // namespace

Socket OpenServerSocket(const std::string& server) {
    Socket socket = CreateClientSocket();
    if (!socket) return {};
    const std::optional<u_long> host = Resolve(server);
    if (!host) {
        ShowError(kNotLocated + server);
        return {};
    }

    const sockaddr address = AddressOf(*host);
    const auto start = std::chrono::steady_clock::now();
    while (socket && ::connect(socket.get(), &address, sizeof address) != 0) {
        if (!MayConnectAgain(start)) {
            ReportFailedConnect(server);
            return {};
        }
        ::Sleep(kRetryPauseMs);
        common::DispatchWaitingMessages();
        socket = CreateClientSocket();
    }
    return socket;
}

Socket ListenForClients() {
    Socket listener = common::CreateTcpSocket();
    if (!listener) return Failed("Cannot create a socket");
    listener = Prepared(std::move(listener), Side::Server);
    if (!listener) return {};

    const sockaddr address = AddressOf(INADDR_ANY);
    if (::bind(listener.get(), &address, sizeof address) != 0) return Failed("Cannot bind socket to address");
    if (::listen(listener.get(), kBacklog) != 0) return Failed("Cannot listen on socket");
    return listener;
}

Socket AcceptClient(const Socket& listener) {
    Socket client(::accept(listener.get(), nullptr, nullptr));
    if (!client) return Failed("Cannot accept on socket");
    return Prepared(std::move(client), Side::Server);
}

Socket AdoptInheritedSocket(SOCKET inherited) {
    Socket own = Duplicate(inherited);
    if (!own) {
        // A wrong number may well be the handle of something else, which must not be closed.
        if (!common::BytesWaiting(inherited)) return Failed("The start-up argument does not name a socket");
        return Prepared(Socket(inherited), Side::Server);
    }
    // Where the system did not know it for a socket, it is closed as any other handle.
    if (::closesocket(inherited) != 0) ::CloseHandle(reinterpret_cast<HANDLE>(inherited));
    return Prepared(std::move(own), Side::Server);
}

std::string PeerAddress(const Socket& socket) {
    sockaddr_in address{};
    int size = sizeof address;
    if (::getpeername(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return ::inet_ntoa(address.sin_addr);
}

}  // namespace remotecall
