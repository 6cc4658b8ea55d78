// The life of the connection point: opened, connected, disconnected, closed.
#pragma once

#include <string_view>

#include "common/socket.h"
#include "sockmsg/table/entry.h"

namespace sockmsg {

enum class ConnectResult {
    Connected = 0,
    NoSockets = 1,
    NoConnection = 2,
    NoEntry = 3,
    NegotiationFailed = 7
};

/// Names the log and adds an entry for the task. With the flag '1' the point is an ETX one, and the two
/// texts are its port and its host. With any other it is a telnet one, and they are its host and its
/// station ident.
void InitPoint(char modeFlag, std::string_view address, std::string_view addressIdent);

/// Connects the point, in place of any connection that it has. A failure leaves it unconnected.
/// The two texts only go into the log.
[[nodiscard]] ConnectResult InitDatacomm(std::string_view portNote, std::string_view addressNote);

/// Disconnects. Complete messages that are already queued can still be taken.
void TermDatacomm();

/// Deletes the task's entries, with their queued messages.
void TermPoint();

/// The point's entry, or null. Like every entry it must be looked up again after a wait.
CWI* PointEntry();

/// `kNoSocket` unless there is a point and it is connected.
SOCKET PointSocket();

}  // namespace sockmsg
