#include "remotecall/client/connections.h"

#include "remotecall/base/sections.h"
#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"
#include "remotecall/session/handshake.h"
#include "remotecall/transport/socket_channel.h"
#include "remotecall/transport/sockets.h"
#include "remotecall/transport/stray_bytes.h"

namespace remotecall {
namespace {

/// Programs on this "server" are not remote, so there is nothing to connect to and nothing to report.
constexpr std::string_view kLocal = "LOCAL";
/// The client that this process serves.
constexpr std::string_view kOwnClient = "CLIENT";

std::optional<Connection> ConnectToOwnClient(const TaskData& task) {
    const std::shared_ptr<Channel> channel = task.clientSocket();
    if (!channel) {
        ShowError("The server name CLIENT was used by a process that serves no client");
        return std::nullopt;
    }
    if (const auto flags = ShakeHandsWithOwnClient(*channel, task.rawMode))
        return Connection{channel, *flags};
    channel->close();
    return std::nullopt;
}

std::optional<Connection> ConnectToServer(const TaskData& task, const std::string& server) {
    if (server == kLocal) return std::nullopt;
    if (server == kOwnClient) return ConnectToOwnClient(task);

    common::Socket socket = OpenServerSocket(server);
    // A blocking send to a server that has stopped reading would never time out.
    if (!socket || !common::SetNonBlocking(socket.get())) return std::nullopt;
    const auto channel = std::make_shared<SocketChannel>(std::move(socket));
    if (const auto flags = ShakeHandsWithServer(*channel)) return Connection{channel, *flags};
    return std::nullopt;
}

void DisconnectFromServer(TaskData& task, const std::string& server) {
    task.serverSlots.extract(server).mapped().channel->close();
}

Connection* GetSocketForServer(TaskData& task, const std::string& server) {
    if (!GetProgramTable().hasServer(server)) {
        ShowError("Could not find server in server table in GetSocketForServer");
        return nullptr;
    }
    if (const auto kept = task.serverSlots.find(server); kept != task.serverSlots.end()) {
        if (CheckServerConnection(*kept->second.channel)) return &kept->second;
        DisconnectFromServer(task, server);
    }
    std::optional<Connection> made = ConnectToServer(task, server);
    return made ? &(task.serverSlots[server] = std::move(*made)) : nullptr;
}

std::shared_ptr<Channel> OwnClientAt(SOCKET socket) {
    const TaskData* task = GetTaskData();
    const std::shared_ptr<Channel> channel = task ? task->clientSocket() : nullptr;
    return channel && channel->socket() == socket ? channel : nullptr;
}

}  // namespace

Result WithServer(std::string_view server, const std::function<Result(Connection&)>& work) {
    const std::string name = UpperCased(server);
    TaskData* task = CreateTaskData();
    Connection* connection = task ? GetSocketForServer(*task, name) : nullptr;
    if (!connection) return Result::NotStarted;

    const Result result = work(*connection);
    if (BreaksConnection(result) || !connection->channel->socket()) DisconnectFromServer(*task, name);
    if (GetSettings().autoDisconnect) DisconnectAllServers();
    return result;
}

Result WithOwnClient(std::string_view operation, const std::function<Result(Channel&)>& work) {
    const TaskData* task = RequireTaskData(operation);
    if (!task) return Result::NoTaskData;
    const std::shared_ptr<Channel> channel = task->clientSocket();
    if (!channel) return Result::SendFailed;

    const Result result = work(*channel);
    if (BreaksConnection(result)) channel->close();
    if (GetSettings().autoDisconnect) DisconnectAllServers();
    return result;
}

std::optional<SOCKET> ConnectToRPCServer(std::string_view server, std::uint16_t port,
                                         std::string_view prefix) {
    const TaskData* task = CreateTaskData();
    if (!task) return std::nullopt;
    SetPortNumber(port);

    const std::string name = UpperCased(server);
    if (name == kLocal) return std::nullopt;
    if (name == kOwnClient) {
        const std::optional<Connection> connection = ConnectToOwnClient(*task);
        return connection ? connection->channel->socket() : std::nullopt;
    }
    common::Socket socket = OpenServerSocket(name);
    if (!socket || !ShakeHandsWithServer(*ChannelOf(socket.get()), prefix)) return std::nullopt;
    return socket.detach();
}

std::shared_ptr<Channel> ChannelOf(SOCKET socket) {
    if (auto ownClient = OwnClientAt(socket)) return ownClient;
    return std::make_shared<SocketChannel>(socket);
}

void DisconnectFromRPCServer(SOCKET socket) {
    if (const auto ownClient = OwnClientAt(socket)) return ownClient->close();
    ::closesocket(socket);
}

}  // namespace remotecall
