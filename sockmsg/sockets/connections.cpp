#include "sockmsg/sockets/connections.h"

#include "sockmsg/base/log.h"
#include "sockmsg/sockets/lookahead.h"
#include "sockmsg/sockets/socket_errors.h"

namespace sockmsg {
namespace {

constexpr int kBacklog = 1;

struct ResolvedHost {
    in_addr address;
    std::string name;
};

/// A program that closed a socket by itself may have left bytes held under the number now reused.
common::Socket Fresh(common::Socket socket) {
    if (socket) ForgetHeldBytes(socket.get());
    return socket;
}

/// Calls `bind` or `connect`.
bool Attach(decltype(::bind)& call, const common::Socket& socket, in_addr host, std::uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = ::htons(port), .sin_addr = host};
    return call(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// Nothing depends on the service's entry, but its absence hints at a broken network set-up.
void LogMissingTelnetService(const char* label) {
    if (!IsLogged(LogLevel::Debug) || ::getservbyname("telnet", "tcp")) return;
    Log("      %s %d: %s", label, ::WSAGetLastError(), "Couldn't resolve TELNET service port.");
}

std::optional<ResolvedHost> Resolve(const std::string& host) {
    in_addr dotted{};
    dotted.s_addr = ::inet_addr(host.c_str());
    if (dotted.s_addr != INADDR_NONE) {
        const hostent* entry =
            ::gethostbyaddr(reinterpret_cast<const char*>(&dotted), sizeof dotted, AF_INET);
        return ResolvedHost{dotted, entry ? entry->h_name : ""};
    }
    if (const hostent* entry = ::gethostbyname(host.c_str()); entry && entry->h_addr_list[0]) {
        return ResolvedHost{*reinterpret_cast<const in_addr*>(entry->h_addr_list[0]), entry->h_name};
    }
    const int code = ::WSAGetLastError();
    Log("      InitClient: Unable to resolve host address for %s", host.c_str());
    Log("      InitClient: Error: %s", SockerrToString(code));
    return std::nullopt;
}

bool Connect(const common::Socket& socket, in_addr host, std::uint16_t port) {
    LogMissingTelnetService("InitClient: Windows Sockets error");
    if (!Attach(::connect, socket, host, port)) {
        Log("      InitClient: Connect on port ID %d failed: %s", port, SockerrToString(::WSAGetLastError()));
        return false;
    }
    if (!common::SetNonBlocking(socket.get())) {
        Log("      InitClient: Unable to set socket for non-blocking operation");
        return false;
    }
    return true;
}

common::Socket Failed(const char* operation, const char* call) {
    LogSocketError(operation, call);
    return {};
}

}  // namespace

bool InitWinsock() {
    const Trace trace("InitWinsock");
    return common::StartSockets();
}

void CloseWinsock() {
    const Trace trace("CloseWinsock");
    common::StopSockets();
}

common::Socket InitServer(std::uint16_t port) {
    const Trace trace("InitServer");
    common::Socket listener = Fresh(common::CreateTcpSocket());
    if (!listener) return {};
    if (!common::SetNonBlocking(listener.get())) return Failed("InitServer", "ioctlsocket");
    LogMissingTelnetService("InitServer: WinSock error");
    const in_addr anyAddress{};
    if (!Attach(::bind, listener, anyAddress, port)) return Failed("InitServer", "bind");
    if (::listen(listener.get(), kBacklog) != 0) return Failed("InitServer", "listen");
    return listener;
}

common::Socket AcceptSocketConnection(SOCKET listener) {
    constexpr char kName[] = "AcceptSocketConnection";
    const Trace trace(kName);
    for (;;) {
        if (common::Socket client = Fresh(common::Socket(::accept(listener, nullptr, nullptr)))) {
            if (!common::SetNonBlocking(client.get())) return Failed(kName, "ioctlsocket");
            return client;
        }
        if (!common::WouldBlock()) return Failed(kName, "accept");
        if (common::WaitForSocket(listener, common::Readiness::Readable) == common::WaitResult::Failed) {
            return Failed(kName, "select");
        }
    }
}

Client InitClient(std::uint16_t port, const std::string& host) {
    const Trace trace("InitClient");
    Log("      InitClient: wPortNbr=%d", port);
    common::Socket socket = Fresh(common::CreateTcpSocket());
    if (!socket) {
        Log("      InitClient: Unable to create a client socket");
        return {};
    }
    const std::optional<ResolvedHost> resolved = Resolve(host);
    if (!resolved) return {};
    if (!Connect(socket, resolved->address, port)) socket.reset();
    return {std::move(socket), resolved->name};
}

void DestroySocket(SOCKET socket) {
    const Trace trace("DestroySocket");
    ForgetHeldBytes(socket);
    ::closesocket(socket);
}

}  // namespace sockmsg
