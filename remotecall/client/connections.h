// A client's connections: those kept in a slot per server, and those that the calling program owns.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "remotecall/base/result.h"
#include "remotecall/session/task_data.h"

namespace remotecall {

/// Runs `work` on the connection to a server of the table, which is made or renewed as needed. When the
/// work breaks off, the connection is closed, so that a late answer cannot be taken for the next one's.
Result WithServer(std::string_view server, const std::function<Result(Connection&)>& work);

/// The same on the connection that this process serves, as it stands: no handshake is made. Without one,
/// the answer is `SendFailed`; without any connections, `NoTaskData` after a report that names `operation`.
Result WithOwnClient(std::string_view operation, const std::function<Result(Channel&)>& work);

/// Connects without a slot and hands the socket to the caller. The port stays in force for the process.
std::optional<SOCKET> ConnectToRPCServer(std::string_view server, std::uint16_t port,
                                         std::string_view prefix);

/// The channel for a socket that the calling program holds.
std::shared_ptr<Channel> ChannelOf(SOCKET socket);

/// Closes such a socket, without a quit message.
void DisconnectFromRPCServer(SOCKET socket);

}  // namespace remotecall
