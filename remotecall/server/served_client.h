// How a server process comes by its client, and how it lets the client go.
#pragma once

#include <string_view>

#include "remotecall/session/task_data.h"
#include "remotecall/transport/exchange.h"

namespace remotecall {

/// Starts in the mode that the start-up argument selects:
///
///     "1234 C:\dir"   serves the inherited socket 1234, in that directory
///     "D" or blank    listens, and serves the first client
///     "I"             listens, and serves one request of each client
///     "-1"            direct mode
[[nodiscard]] bool SvrStartServer(std::string_view argumentField);

/// Makes sure of a client to take a request from: in mode "I", by waiting for the next one.
[[nodiscard]] bool AwaitClient(TaskData& task);

/// The link to the client. Without a client, every transfer on it fails.
Link LinkToClient(const TaskData& task);

/// Closes the connection, and tells the servers that this process has called to quit.
void ReleaseClient(TaskData& task);

/// The beginning of a reply. In mode "I" it announces that the connection closes.
Frame ReplyFrame(const TaskData& task, Code code);

/// Sends a reply, after which mode "I" releases the client. Reports `failure` if that is what happens.
[[nodiscard]] bool SendReply(TaskData& task, const Frame& reply, std::string_view failure);

}  // namespace remotecall
