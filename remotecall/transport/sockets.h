// The ways in which a connected socket comes about. Each reports a failure and then answers an empty owner.
#pragma once

#include <string>

#include "common/socket.h"

namespace remotecall {

/// Connects to the configured port of a host, named or given as a dotted address.
common::Socket OpenServerSocket(const std::string& server);

/// Listens on the configured port of every local address.
common::Socket ListenForClients();

/// Waits for the next client.
common::Socket AcceptClient(const common::Socket& listener);

/// Takes over the connection that the listener handed to this process.
common::Socket AdoptInheritedSocket(SOCKET inherited);

/// The dotted address of the other end; empty when it is not known.
std::string PeerAddress(const common::Socket& socket);

}  // namespace remotecall
