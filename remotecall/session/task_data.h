// What a process keeps between calls: its connections, and the request that it is serving.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/socket.h"
#include "remotecall/transport/channel.h"
#include "remotecall/wire/arguments.h"

namespace remotecall {

/// One side's view of a connection. The saved copies belong to it, so they end with it.
struct Connection {
    /// Shared when a server calls its own client back, and so plays both sides on one channel.
    std::shared_ptr<Channel> channel;
    Flags flags;
    SavedCopies saved;
};

struct CallRequest {
    std::string program;
    std::vector<std::uint32_t> sizes;
    /// As the client gave it. The reply repeats it.
    std::uint32_t totalSize = 0;
};

struct CgiState {
    std::optional<std::string> profile;
    std::string output;
};

struct TaskData {
    /// The open connections to servers, by the server's name in capitals.
    std::map<std::string, Connection> serverSlots;

    /// Open only in the mode that accepts a client for each request.
    common::Socket listener;
    std::optional<Connection> client;
    std::string clientAddress;
    RawMode rawMode = RawMode::Framed;
    CallRequest request;
    CgiState cgi;

    /// The channel to this process's own client, if that is an open socket.
    std::shared_ptr<Channel> clientSocket() const {
        return client && client->channel->socket() ? client->channel : nullptr;
    }
};

/// Null before the first connection and after `ShutdownRPC`.
TaskData* GetTaskData();

/// The same, with the report "Cannot get task specific data in " and `operation` when there is none.
TaskData* RequireTaskData(std::string_view operation);

/// Creates the data, and starts Windows Sockets, unless that was done before. Null after a report.
TaskData* CreateTaskData();

/// Tells every connected server to quit. A connection to the process's own client stays.
void DisconnectAllServers();

/// Disconnects, frees the data and stops Windows Sockets. During an exchange, this waits for its end.
void ShutdownRPC();

/// The same at once, since the library is being unloaded.
void FreeTaskData();

/// Runs `work`, which uses connections, unless an exchange is under way. That is so when a window
/// procedure, dispatched during a wait, calls the library again. No report is made of a refusal: its
/// message box would dispatch the next timer message, and so on without end.
void RunExclusively(const std::function<void()>& work);

}  // namespace remotecall
